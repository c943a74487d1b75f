#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What AudioPlayer needs from a sound device. Paths arrive resolved. A voice is one playing
// sound, named by a token the backend picks (never 0). Main thread only.
class AudioBackend {
  public:
    using Voice = std::uint64_t;

    virtual ~AudioBackend() = default;

    virtual const char* getName() const = 0;

    // Readies the file for its first play; false when missing or undecodable. A backend may
    // check the file here and leave the decoding to the first play.
    virtual bool preload(const std::string& path) = 0;
    // Drops the cached file; voices still playing it are stopped.
    virtual void uncache(const std::string& path) = 0;
    virtual void uncacheAll() = 0;
    // Decoded sound kept for replays is held under this many bytes: effects idle longest
    // are released first, and a sound still playing is never released. 0 keeps nothing.
    virtual void setCacheBudget(std::size_t /*bytes*/) {}
    virtual std::size_t getCachedBytes() const { return 0; }

    // Starts the file (loading it first if needed); 0 when it cannot be played.
    virtual Voice play(const std::string& path, bool loop, float volume) = 0;
    // Like play, for long sounds (music): decoded as it plays instead of held whole. A
    // backend that cannot stream plays it as any other sound.
    virtual Voice playStreamed(const std::string& path, bool loop, float volume) {
        return play(path, loop, volume);
    }
    virtual void stop(Voice voice) = 0;
    virtual void pause(Voice voice) = 0;
    virtual void resume(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;

    // Appends the voices that ended by themselves since the last call.
    virtual void collectFinished(std::vector<Voice>& out) = 0;
};

}  // namespace engine
