/*
 * Plays effects on mixer channels and one piece of music on the mixer's stream, and numbers both
 * from the same voice counter. _owner holds the voice of each channel until it is stopped, its
 * chunk is released, the channel is reused or collectFinished sees that it ended. Decoded effects
 * sit in a cache keyed by path; play fills it and trim brings it back towards its byte budget,
 * sparing chunks on an owned channel. Voices displaced by a newer sound wait in _ended for the
 * next collectFinished.
 */
#include "engine/sdl/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/AudioPlayer.h"

namespace engine {

void installSdlAudio() {
    AudioPlayer::setBackendFactory(
        []() -> std::unique_ptr<AudioBackend> { return SdlAudioBackend::open(); });
}

// Each failure undoes the steps that came before it, so a null result leaves neither the mixer nor
// the audio subsystem open.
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
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    int channels = Mix_AllocateChannels(INITIAL_CHANNELS);
    // One slot per channel the mixer really allocated, since channel numbers index _owner
    // directly.
    backend->_owner.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
    return backend;
}

// Playback is halted before the chunks are freed, because a channel must not go on reading freed
// samples; the device closes after that.
SdlAudioBackend::~SdlAudioBackend() {
    stopMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, cached] : _chunks) {
        Mix_FreeChunk(cached.chunk);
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

// Returns the cached chunk or decodes the file now. A failed decode is not remembered, so the next
// play tries again. A success stamps the entry with a rising count, which trim compares to find
// the least recently played.
Mix_Chunk* SdlAudioBackend::load(const std::string& path) {
    auto it = _chunks.find(path);
    if (it == _chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            return nullptr;
        }
        it = _chunks.emplace(path, Cached{chunk, 0}).first;
        _cachedBytes += chunk->alen;
    }
    it->second.lastPlay = ++_plays;
    return it->second.chunk;
}

namespace {

// The first bytes of the containers the mixer decodes for us: MP3 (ID3 tag or a frame
// sync), Ogg, RIFF WAVE, FLAC.
bool looksLikeSound(const std::string& path) {
    unsigned char head[12] = {};
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    std::size_t got = SDL_RWread(file, head, 1, sizeof head);
    SDL_RWclose(file);
    // Compares only within the bytes really read, so "WAVE" at offset 8 needs a file of at least
    // 12 bytes.
    auto starts = [&](const char* magic, std::size_t at = 0) {
        std::size_t n = std::char_traits<char>::length(magic);
        return got >= at + n && std::memcmp(head + at, magic, n) == 0;
    };
    // An MPEG frame starts with eleven set bits: 0xff, then the top three of the next byte. For
    // 0xfb, 0xfb & 0xe0 gives 0xe0, which matches.
    bool mpegSync = got >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0;
    return starts("ID3") || mpegSync || starts("OggS") || starts("fLaC") ||
           (starts("RIFF") && starts("WAVE", 8));
}

}  // namespace

// Only the file's first bytes are read: start-up decodes nothing and opens no decoder, and
// an effect is decoded on its first play.
bool SdlAudioBackend::preload(const std::string& path) {
    return _chunks.count(path) || looksLikeSound(path);
}

// Does not put the voice in _ended: playStreamed and collectFinished note it themselves first,
// because the number is zeroed here.
void SdlAudioBackend::stopMusic() {
    if (!_music) {
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
    _musicVoice = 0;
    _musicPath.clear();
}

AudioBackend::Voice SdlAudioBackend::playStreamed(const std::string& path, bool loop,
                                                  float volume) {
    // Loaded before the old piece is stopped, so a file that cannot be opened leaves the current
    // music playing.
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        return 0;
    }
    if (_musicVoice != 0) {
        _ended.push_back(_musicVoice);
    }
    stopMusic();
    // Music takes the number of plays, so 1 means once, while Mix_PlayChannel takes the number of
    // repeats and gets 0 for once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Mix_FreeMusic(music);
        return 0;
    }
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    _music = music;
    _musicPath = path;
    _musicVoice = _next++;
    return _musicVoice;
}

// Halts each owned channel playing the chunk, as one effect may sound on several at once, then
// frees it. The cache entry still points at the freed chunk, so the caller must erase it.
void SdlAudioBackend::release(Mix_Chunk* chunk) {
    for (std::size_t c = 0; c < _owner.size(); ++c) {
        if (_owner[c] != 0 && Mix_GetChunk(static_cast<int>(c)) == chunk) {
            Mix_HaltChannel(static_cast<int>(c));
            _owner[c] = 0;
        }
    }
    _cachedBytes -= chunk->alen;
    Mix_FreeChunk(chunk);
}

bool SdlAudioBackend::isInUse(const Mix_Chunk* chunk) const {
    for (std::size_t c = 0; c < _owner.size(); ++c) {
        // Mix_GetChunk goes on naming the last chunk of a channel that has finished, so the owner
        // slot decides whether it counts.
        if (_owner[c] != 0 && Mix_GetChunk(static_cast<int>(c)) == chunk) {
            return true;
        }
    }
    return false;
}

// Frees one idle chunk per round. With a budget of 2 MiB, an idle 1.5 MiB effect and a newer one
// of 1 MiB make 2.5 MiB, so the older goes and 1 MiB stays.
void SdlAudioBackend::trim() {
    while (_cachedBytes > _budget) {
        auto oldest = _chunks.end();
        for (auto it = _chunks.begin(); it != _chunks.end(); ++it) {
            if ((oldest == _chunks.end() || it->second.lastPlay < oldest->second.lastPlay) &&
                !isInUse(it->second.chunk)) {
                oldest = it;
            }
        }
        if (oldest == _chunks.end()) {
            return;  // all still playing
        }
        release(oldest->second.chunk);
        _chunks.erase(oldest);
    }
}

// Takes effect at once; a budget of 0 keeps just the chunks still in use.
void SdlAudioBackend::setCacheBudget(std::size_t bytes) {
    _budget = bytes;
    trim();
}

void SdlAudioBackend::uncache(const std::string& path) {
    // The same path may be both the current music and a cached effect, so both are looked at.
    if (_music && path == _musicPath) {
        stopMusic();
    }
    auto it = _chunks.find(path);
    if (it == _chunks.end()) {
        return;
    }
    release(it->second.chunk);
    _chunks.erase(it);
}

void SdlAudioBackend::uncacheAll() {
    stopMusic();
    for (auto& [path, cached] : _chunks) {
        // release leaves the map alone, so it can be called while looping over it.
        release(cached.chunk);
    }
    _chunks.clear();
}

// Returns -1 when the voice has no channel. Voice 0 is refused because it marks free slots and
// would match the first of them.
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
    // With no free channel the count doubles, from 32 to 64, 128 and at last 256, and the play is
    // tried once more.
    if (channel < 0 && _owner.size() < static_cast<std::size_t>(MAX_CHANNELS)) {
        int grown = Mix_AllocateChannels(static_cast<int>(
            std::min<std::size_t>(_owner.size() * 2, static_cast<std::size_t>(MAX_CHANNELS))));
        _owner.resize(static_cast<std::size_t>(std::max(grown, 0)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || static_cast<std::size_t>(channel) >= _owner.size()) {
        // The chunk may have been decoded just now and have pushed the cache over its budget.
        trim();
        return 0;
    }
    // The mixer only hands out a free channel, so a voice still listed there has ended.
    if (Voice ended = _owner[static_cast<std::size_t>(channel)]) {
        _ended.push_back(ended);
    }
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    Voice voice = _next++;
    _owner[static_cast<std::size_t>(channel)] = voice;
    // After the play starts, so the chunk just loaded counts as in use.
    trim();
    return voice;
}

// A voice stopped here is not reported by collectFinished, since its slot or _musicVoice is
// cleared.
void SdlAudioBackend::stop(Voice voice) {
    if (voice != 0 && voice == _musicVoice) {
        stopMusic();
        return;
    }
    int channel = channelOf(voice);
    if (channel >= 0) {
        _owner[static_cast<std::size_t>(channel)] = 0;
        Mix_HaltChannel(channel);
    }
}

void SdlAudioBackend::pause(Voice voice) {
    if (voice != 0 && voice == _musicVoice) {
        Mix_PauseMusic();
        return;
    }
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
    if (voice != 0 && voice == _musicVoice) {
        Mix_ResumeMusic();
        return;
    }
    int channel = channelOf(voice);
    if (channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioBackend::setVolume(Voice voice, float volume) {
    if (voice != 0 && voice == _musicVoice) {
        // The mixer counts volume from 0 to 128, so 0.5 becomes 64; fractions are cut off.
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
        return;
    }
    int channel = channelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
}

// Appends to out without emptying it: first the voices displaced since the last call, then those
// found to have ended by asking the mixer.
void SdlAudioBackend::collectFinished(std::vector<Voice>& out) {
    out.insert(out.end(), _ended.begin(), _ended.end());
    _ended.clear();
    // A paused piece still counts as playing.
    if (_musicVoice != 0 && !Mix_PlayingMusic()) {
        out.push_back(_musicVoice);
        stopMusic();
    }
    bool ended = false;
    for (std::size_t c = 0; c < _owner.size(); ++c) {
        // A paused channel still counts as playing.
        if (_owner[c] != 0 && !Mix_Playing(static_cast<int>(c))) {
            out.push_back(_owner[c]);
            _owner[c] = 0;
            ended = true;
        }
    }
    // A voice that ended may leave its chunk idle, so a cache that was over budget can now shrink.
    if (ended) {
        trim();
    }
}

}  // namespace engine
