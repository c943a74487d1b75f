/*
 * Mixes sound into a mono buffer of float samples and encodes it as MP3 with LAME. note() and
 * noise() add to what is already there through slot(), which decides what happens past the end.
 * Call normalise() after the last sound is added and before writeMp3(), which clips whatever
 * exceeds full scale.
 */
#include "assetkit/SoundSynth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetkit {

SoundSynth::SoundSynth(double seconds) : data_(static_cast<size_t>(seconds * kRate), 0.0f) {}

float* SoundSynth::slot(size_t index) {
    if (index < data_.size()) {
        return &data_[index];
    }
    // In a looping sound a tail past the end wraps to the start, so with 1000 samples index 1003
    // becomes 3. Otherwise null tells the caller to stop. The empty check avoids a modulo by zero.
    return looping_ && !data_.empty() ? &data_[index % data_.size()] : nullptr;
}

double SoundSynth::midi(int n) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
    return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

void SoundSynth::note(double at, double length, double freq, Wave wave, double volume, double freq1,
                      double attack) {
    size_t start = static_cast<size_t>(at * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float* out = slot(start + i);
        if (out == nullptr) {
            break;
        }
        double t = static_cast<double>(i) / kRate;
        double u = static_cast<double>(i) / static_cast<double>(n);
        // A freq1 of zero or less means a steady pitch. Summing the phase per sample keeps the
        // wave continuous while the pitch glides.
        double f = freq1 > 0 ? freq + (freq1 - freq) * u : freq;
        phase += f / kRate;
        double p = phase - std::floor(phase);
        double s = 0;
        switch (wave) {
            case Wave::Sine:
                s = std::sin(2 * M_PI * p);
                break;
            case Wave::Square:
                s = p < 0.5 ? 0.6 : -0.6;
                break;
            case Wave::Triangle:
                s = 4 * std::abs(p - 0.5) - 1;
                break;
            case Wave::Saw:
                s = (2 * p - 1) * 0.6;
                break;
            case Wave::Noise:
                s = 0;
                break;
        }
        // Rises linearly over the attack, then decays to zero at the end, so the note does not
        // stop with a click. Halfway through, the decay factor is about 0.33.
        double env = std::min(1.0, t / attack) * std::pow(1.0 - u, 1.6);
        *out += static_cast<float>(s * env * volume);
    }
}

void SoundSynth::noise(double at, double length, double volume, double tone) {
    size_t start = static_cast<size_t>(at * kRate);
    size_t n = static_cast<size_t>(length * kRate);
    double last = 0;
    for (size_t i = 0; i < n; ++i) {
        float* out = slot(start + i);
        if (out == nullptr) {
            break;
        }
        noiseState_ = noiseState_ * 1103515245u + 12345u;
        // Takes 16 bits of the generator and maps them to -1 up to just under 1.
        double r = ((noiseState_ >> 9) & 0xFFFF) / 32768.0 - 1.0;
        // A simple low-pass filter: a tone of 1 passes the raw noise, while 0.05 follows it by a
        // twentieth per sample and sounds dull.
        last = last + (r - last) * tone;
        double u = static_cast<double>(i) / static_cast<double>(n);
        *out += static_cast<float>(last * std::pow(1 - u, 2.0) * volume);
    }
}

void SoundSynth::normalise(double peak) {
    float m = 0;
    for (float v : data_) {
        m = std::max(m, std::abs(v));
    }
    // Silence is left alone, which avoids dividing by zero. Quiet sounds are raised as well: a
    // peak of 0.5 with a target of 0.85 scales by 1.7.
    if (m > 0) {
        for (float& v : data_) {
            v = static_cast<float>(v / m * peak);
        }
    }
}

void SoundSynth::writeMp3(const std::string& path, int kbps) const {
    lame_t gf = lame_init();
    lame_set_in_samplerate(gf, kRate);
    lame_set_out_samplerate(gf, kRate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("cannot start the MP3 encoder");
    }
    std::vector<short> pcm(data_.size());
    for (size_t i = 0; i < data_.size(); ++i) {
        // Clamping first keeps the result within 32000 either way, inside the range of a short.
        pcm[i] = static_cast<short>(std::clamp(data_[i], -1.0f, 1.0f) * 32000);
    }
    // LAME's worst case is 1.25 bytes per sample plus 7200; the further 8192 leave room for the
    // flush.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 8192);
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                               static_cast<int>(out.size()));
    // If encoding failed, n is negative; the max keeps the pointer inside the buffer until the
    // check below.
    int tail = lame_encode_flush(gf, out.data() + std::max(0, n),
                                 static_cast<int>(out.size()) - std::max(0, n));
    if (n < 0 || tail < 0) {
        lame_close(gf);
        throw std::runtime_error("MP3 encoding failed for " + path);
    }
    // The stream opens with a placeholder frame; the finished tag takes its place.
    unsigned char tag[2880];
    // The tag is complete only after the flush and must be fetched before the encoder is closed.
    size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    lame_close(gf);
    if (tagSize == 0 || tagSize > static_cast<size_t>(n + tail)) {
        throw std::runtime_error("MP3 encoder gave no delay and padding tag for " + path);
    }
    std::copy(tag, tag + tagSize, out.begin());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        throw std::runtime_error("cannot write " + path);
    }
    std::fwrite(out.data(), 1, static_cast<size_t>(n + tail), f);
    std::fclose(f);
}

}  // namespace assetkit
