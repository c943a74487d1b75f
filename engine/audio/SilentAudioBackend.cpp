/*
 * Checks files on disk and numbers voices without producing sound, queuing one-shot voices as
 * finished at once for the next collection.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <filesystem>

namespace engine {

bool SilentAudioBackend::isPlayable(const std::string& path) {
    // file_size returns the largest uintmax_t value on failure, which passes the size test, so ec
    // is checked last.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 &&
           !ec;
}

bool SilentAudioBackend::preload(const std::string& path) {
    // A cached path is not checked on disk again until it is uncached.
    if (_cached.count(path)) {
        return true;
    }
    if (!isPlayable(path)) {
        return false;
    }
    _cached.insert(path);
    return true;
}

AudioBackend::Voice SilentAudioBackend::play(const std::string& path, bool loop, float) {
    if (!preload(path)) {
        return 0;
    }
    Voice voice = _next++;
    if (loop) {
        _looping.insert(voice);
    } else {
        _ended.push_back(voice);
    }
    return voice;
}

void SilentAudioBackend::collectFinished(std::vector<Voice>& out) {
    out.insert(out.end(), _ended.begin(), _ended.end());
    _ended.clear();
}

}  // namespace engine
