#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The engine's sound player, used through static calls on the main thread. Each play gets
// an id above 0; a sound that ends by itself or is stopped gives its id up, and later calls
// with it do nothing. Ids are handed out in rising order and only come round again after
// the whole int range, skipping ids still in use, so a stale id never reaches a newer sound.
//
// The backend is chosen at first use: the factory set by the platform layer (the SDL build
// calls installSdlAudio() at start-up), and the silent backend when there is none or its
// device does not open. end() releases it; the next use chooses again.
class AudioPlayer {
  public:
    static constexpr int INVALID_AUDIO_ID = -1;
    enum class State { NONE, PLAYING, PAUSED };
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;
    using PathResolver = std::function<std::string(const std::string&)>;

    AudioPlayer() = delete;

    // Starts the file; INVALID_AUDIO_ID when it is missing or cannot be decoded.
    static int play(const std::string& path, bool loop = false, float volume = 1.0f);
    // Music: streamed from the file as it plays rather than decoded whole first.
    static int playMusic(const std::string& path, bool loop = true, float volume = 1.0f);
    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void pauseAll();
    static void resume(int id);
    // Resumes every paused sound.
    static void resumeAll();

    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static State getState(int id);
    // Sounds playing or paused.
    static std::size_t getActiveCount();

    // Checks the file ahead of its first play; false when it is missing or undecodable.
    static bool preload(const std::string& path);
    // Stops the sounds of the file and drops it from the cache.
    static void uncache(const std::string& path);
    static void uncacheAll();
    // Bytes of decoded effects the player keeps for their next play (see AudioBackend).
    static void setCacheBudget(std::size_t bytes);
    static std::size_t getCachedBytes();

    static void setBackendFactory(BackendFactory factory);
    // Maps a resource path to a file path before use. Unset, FileUtils' search paths are
    // used (a path found nowhere is tried as it stands).
    static void setPathResolver(PathResolver resolver);
    // "silent", "sdl", ... (chooses the backend when none is active yet).
    static std::string getBackendName();

    // Stops everything and releases the backend.
    static void end();

  private:
    struct Impl;
    static Impl& impl();
    static int start(const std::string& path, bool loop, float volume, bool streamed);
};

}  // namespace engine
