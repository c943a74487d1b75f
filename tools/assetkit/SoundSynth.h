#pragma once

#include <string>
#include <vector>

namespace assetkit {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A tiny additive synthesiser for effects and looping tunes, 44.1 kHz mono.
class SoundSynth {
  public:
    static constexpr int kRate = 44100;

    explicit SoundSynth(double seconds);
    // A looping tune: what rings past the end sounds again from the start, so the loop has
    // no seam.
    void setLooping(bool looping) { looping_ = looping; }
    // A note with an attack/decay envelope; freq1 > 0 glides from freq to freq1.
    void note(double at, double length, double freq, Wave wave, double volume, double freq1 = 0,
              double attack = 0.005);
    void noise(double at, double length, double volume, double tone = 0.5);
    void normalise(double peak = 0.9);
    // Encodes the samples as a constant-bitrate MP3 file whose first frame carries the
    // encoder's delay and padding, so a decoder gives back exactly these samples.
    void writeMp3(const std::string& path, int kbps = 96) const;
    const std::vector<float>& samples() const { return data_; }

    static double midi(int note);
    // The named effect or tune.
    static SoundSynth effect(const std::string& name);

  private:
    std::vector<float> data_;
    float* slot(size_t index);

    unsigned noiseState_ = 22222;
    bool looping_ = false;
};

}  // namespace assetkit
