#include "engine/sdl/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioPlayer.h"

namespace engine {

void installSdlAudio() {
    AudioPlayer::setBackendFactory(
        []() -> std::unique_ptr<AudioBackend> { return SdlAudioBackend::open(); });
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    // Missing decoders only limit what loads; they do not stop the device.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    int channels = Mix_AllocateChannels(INITIAL_CHANNELS);
    backend->_owner.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks) {
        Mix_FreeChunk(chunk);
    }
    _chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlAudioBackend::getChunkDecoders() {
    std::vector<std::string> names;
    for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) {
        names.emplace_back(Mix_GetChunkDecoder(i));
    }
    return names;
}

Mix_Chunk* SdlAudioBackend::load(const std::string& path) {
    auto it = _chunks.find(path);
    if (it != _chunks.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk) {
        _chunks.emplace(path, chunk);
    }
    return chunk;
}

bool SdlAudioBackend::preload(const std::string& path) {
    return load(path) != nullptr;
}

void SdlAudioBackend::release(Mix_Chunk* chunk) {
    for (std::size_t c = 0; c < _owner.size(); ++c) {
        if (_owner[c] != 0 && Mix_GetChunk(static_cast<int>(c)) == chunk) {
            Mix_HaltChannel(static_cast<int>(c));
            _owner[c] = 0;
        }
    }
    Mix_FreeChunk(chunk);
}

void SdlAudioBackend::uncache(const std::string& path) {
    auto it = _chunks.find(path);
    if (it == _chunks.end()) {
        return;
    }
    release(it->second);
    _chunks.erase(it);
}

void SdlAudioBackend::uncacheAll() {
    for (auto& [path, chunk] : _chunks) {
        release(chunk);
    }
    _chunks.clear();
}

int SdlAudioBackend::channelOf(Voice voice) const {
    auto it = std::find(_owner.begin(), _owner.end(), voice);
    return voice != 0 && it != _owner.end() ? static_cast<int>(it - _owner.begin()) : -1;
}

AudioBackend::Voice SdlAudioBackend::play(const std::string& path, bool loop, float volume) {
    Mix_Chunk* chunk = load(path);
    if (!chunk) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && _owner.size() < static_cast<std::size_t>(MAX_CHANNELS)) {
        int grown = Mix_AllocateChannels(static_cast<int>(
            std::min<std::size_t>(_owner.size() * 2, static_cast<std::size_t>(MAX_CHANNELS))));
        _owner.resize(static_cast<std::size_t>(std::max(grown, 0)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= _owner.size()) {
        return 0;
    }
    // The mixer only hands out a free channel, so a voice still listed there has ended.
    if (Voice ended = _owner[static_cast<std::size_t>(channel)]) {
        _ended.push_back(ended);
    }
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    Voice voice = _next++;
    _owner[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlAudioBackend::stop(Voice voice) {
    int channel = channelOf(voice);
    if (channel >= 0) {
        _owner[static_cast<std::size_t>(channel)] = 0;
        Mix_HaltChannel(channel);
    }
}

void SdlAudioBackend::pause(Voice voice) {
    int channel = channelOf(voice);
    if (channel >= 0) {
        // The mixer stores a pause as the tick it happened at, so one at tick 0 (within the
        // first millisecond after the audio opened) would not count as paused.
        while (SDL_GetTicks() == 0) {
            SDL_Delay(1);
        }
        Mix_Pause(channel);
    }
}

void SdlAudioBackend::resume(Voice voice) {
    int channel = channelOf(voice);
    if (channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::setVolume(Voice voice, float volume) {
    int channel = channelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
}

void SdlAudioBackend::collectFinished(std::vector<Voice>& out) {
    out.insert(out.end(), _ended.begin(), _ended.end());
    _ended.clear();
    for (std::size_t c = 0; c < _owner.size(); ++c) {
        // A paused channel still counts as playing.
        if (_owner[c] != 0 && !Mix_Playing(static_cast<int>(c))) {
            out.push_back(_owner[c]);
            _owner[c] = 0;
        }
    }
}

}  // namespace engine
