#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Makes AudioPlayer use SDL2_mixer from its first use on. The desktop host calls this once at
// start-up, before anything plays; when no audio device opens (SDL's dummy driver counts as
// one) the player falls back to silence by itself.
void installSdlAudio();

// Sound through SDL2_mixer. Effects (MP3, OGG, WAV, ...) are decoded whole into a chunk on
// their first play and played on a mixer channel; channels are added when all are busy.
// Decoded effects stay for their next play within the cache budget; past it, the ones idle
// longest are freed once they stop playing. Music is streamed through the mixer's music
// stream, one piece at a time, never held whole.
class SdlAudioBackend : public AudioBackend {
  public:
    // Null when the audio subsystem or device cannot be opened.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* getName() const override { return "sdl"; }

    bool preload(const std::string& path) override;
    void uncache(const std::string& path) override;
    void uncacheAll() override;
    void setCacheBudget(std::size_t bytes) override;
    std::size_t getCachedBytes() const override { return _cachedBytes; }

    Voice play(const std::string& path, bool loop, float volume) override;
    Voice playStreamed(const std::string& path, bool loop, float volume) override;
    void stop(Voice voice) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void setVolume(Voice voice, float volume) override;

    void collectFinished(std::vector<Voice>& out) override;

    // The decoders SDL2_mixer offers for chunks ("MP3", "OGG", "WAVE", ...).
    static std::vector<std::string> getChunkDecoders();

    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;
    // A few seconds of CD-quality sound: the short effects played over and over stay.
    static constexpr std::size_t DEFAULT_CACHE_BUDGET = 2u << 20;

  private:
    SdlAudioBackend() = default;

    Mix_Chunk* load(const std::string& path);
    int channelOf(Voice voice) const;
    void release(Mix_Chunk* chunk);
    bool isInUse(const Mix_Chunk* chunk) const;
    // Frees idle chunks, least recently played first, until the cache fits its budget.
    void trim();
    void stopMusic();

    struct Cached {
        Mix_Chunk* chunk;
        std::uint64_t lastPlay;
    };
    std::unordered_map<std::string, Cached> _chunks;
    std::size_t _cachedBytes = 0;
    std::size_t _budget = DEFAULT_CACHE_BUDGET;
    std::uint64_t _plays = 0;
    std::vector<Voice> _owner;  // voice per mixer channel, 0 when free
    std::vector<Voice> _ended;
    Voice _next = 1;
    // The one streamed piece.
    Mix_Music* _music = nullptr;
    Voice _musicVoice = 0;
    std::string _musicPath;
};

}  // namespace engine
