#pragma once

#include <unordered_set>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend used when no sound device opens: nothing is heard, but files are still
// checked, so the bookkeeping matches a real device. A sound played once ends at once; a
// looping one lasts until it is stopped.
class SilentAudioBackend : public AudioBackend {
  public:
    const char* getName() const override { return "silent"; }

    bool preload(const std::string& path) override;
    void uncache(const std::string& path) override { _cached.erase(path); }
    void uncacheAll() override { _cached.clear(); }

    Voice play(const std::string& path, bool loop, float volume) override;
    void stop(Voice voice) override { _looping.erase(voice); }
    void pause(Voice) override {}
    void resume(Voice) override {}
    void setVolume(Voice, float) override {}

    void collectFinished(std::vector<Voice>& out) override;

  private:
    static bool isPlayable(const std::string& path);

    std::unordered_set<std::string> _cached;
    std::unordered_set<Voice> _looping;
    std::vector<Voice> _ended;
    Voice _next = 1;
};

}  // namespace engine
