/*
 * Keeps a table from caller-facing ids to backend voices and turns static calls into a lookup
 * followed by a backend call. The state sits in one Impl, whose backend is created when a play, a
 * preload or a name query first needs it. No callback reports that a sound has ended; lookups and
 * several other calls first poll the backend through reap, which drops finished entries. A table
 * entry exists only while a backend does, so code that has found a sound uses the backend without
 * a null check.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FileUtils.h"

namespace engine {

struct AudioPlayer::Impl {
    struct Sound {
        AudioBackend::Voice voice;
        // The resolved path, not the one the caller passed; uncache compares against it.
        std::string path;
        float volume;
        bool paused;
    };

    BackendFactory factory;
    PathResolver resolver;
    std::unique_ptr<AudioBackend> backend;
    std::unordered_map<int, Sound> sounds;
    int nextId = 1;
    std::vector<AudioBackend::Voice> scratch;
    // Unset: the backend's own default.
    std::optional<std::size_t> budget;

    // Tries the factory, falls back to the silent backend on null, then hands over a budget that
    // was set before the backend existed or before end() dropped an earlier one.
    AudioBackend& device() {
        if (!backend) {
            if (factory) {
                backend = factory();
            }
            if (!backend) {
                backend = std::make_unique<SilentAudioBackend>();
            }
            if (budget) {
                backend->setCacheBudget(*budget);
            }
        }
        return *backend;
    }

    std::string resolve(const std::string& path) const {
        if (resolver) {
            return resolver(path);
        }
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        return full.empty() ? path : full;
    }

    // Forgets the sounds that ended by themselves.
    void reap() {
        if (!backend || sounds.empty()) {
            return;
        }
        scratch.clear();
        backend->collectFinished(scratch);
        if (scratch.empty()) {
            return;
        }
        std::erase_if(sounds, [&](const auto& entry) {
            return std::find(scratch.begin(), scratch.end(), entry.second.voice) != scratch.end();
        });
    }

    int takeId() {
        for (;;) {
            int id = nextId;
            // Wraps to 1 before the int could overflow: after INT_MAX the next candidate is 1, and
            // the loop steps over ids still in the table.
            nextId = nextId == INT_MAX ? 1 : nextId + 1;
            if (!sounds.count(id)) {
                return id;
            }
        }
    }

    // Returns null for an unknown id and for a sound that has just finished, because the reap
    // comes first. The pointer is good until that entry is erased.
    Sound* find(int id) {
        reap();
        auto it = sounds.find(id);
        return it == sounds.end() ? nullptr : &it->second;
    }
};

AudioPlayer::Impl& AudioPlayer::impl() {
    static Impl instance;
    return instance;
}

int AudioPlayer::play(const std::string& path, bool loop, float volume) {
    return start(path, loop, volume, false);
}

int AudioPlayer::playMusic(const std::string& path, bool loop, float volume) {
    return start(path, loop, volume, true);
}

int AudioPlayer::start(const std::string& path, bool loop, float volume, bool streamed) {
    Impl& p = impl();
    // Done before the new voice starts: a silent one-shot is finished as soon as it is played, and
    // its entry goes at the next poll instead, after the caller has its id.
    p.reap();
    volume = std::clamp(volume, 0.f, 1.f);
    std::string file = p.resolve(path);
    AudioBackend::Voice voice = streamed ? p.device().playStreamed(file, loop, volume)
                                         : p.device().play(file, loop, volume);
    // Voice 0 means the backend could not start the file; nothing is recorded and no id is used
    // up.
    if (voice == 0) {
        return INVALID_AUDIO_ID;
    }
    int id = p.takeId();
    p.sounds.emplace(id, Impl::Sound{voice, std::move(file), volume, false});
    return id;
}

void AudioPlayer::stop(int id) {
    Impl& p = impl();
    if (Impl::Sound* s = p.find(id)) {
        // The voice is read before the erase, which leaves s dangling.
        p.backend->stop(s->voice);
        p.sounds.erase(id);
    }
}

void AudioPlayer::stopAll() {
    Impl& p = impl();
    if (!p.backend) {
        return;
    }
    for (const auto& [id, s] : p.sounds) {
        p.backend->stop(s.voice);
    }
    p.sounds.clear();
    // Ends reported for voices just stopped must not linger.
    p.scratch.clear();
    p.backend->collectFinished(p.scratch);
}

void AudioPlayer::pause(int id) {
    Impl& p = impl();
    if (Impl::Sound* s = p.find(id); s && !s->paused) {
        p.backend->pause(s->voice);
        s->paused = true;
    }
}

void AudioPlayer::pauseAll() {
    Impl& p = impl();
    p.reap();
    for (auto& [id, s] : p.sounds) {
        if (!s.paused) {
            p.backend->pause(s.voice);
            s.paused = true;
        }
    }
}

void AudioPlayer::resume(int id) {
    Impl& p = impl();
    if (Impl::Sound* s = p.find(id); s && s->paused) {
        p.backend->resume(s->voice);
        s->paused = false;
    }
}

void AudioPlayer::resumeAll() {
    Impl& p = impl();
    p.reap();
    for (auto& [id, s] : p.sounds) {
        if (s.paused) {
            p.backend->resume(s.voice);
            s.paused = false;
        }
    }
}

void AudioPlayer::setVolume(int id, float volume) {
    Impl& p = impl();
    if (Impl::Sound* s = p.find(id)) {
        // The clamped value is stored, so setVolume(id, 1.5f) makes getVolume return 1.
        s->volume = std::clamp(volume, 0.f, 1.f);
        p.backend->setVolume(s->voice, s->volume);
    }
}

float AudioPlayer::getVolume(int id) {
    Impl::Sound* s = impl().find(id);
    return s ? s->volume : 0.f;
}

AudioPlayer::State AudioPlayer::getState(int id) {
    Impl::Sound* s = impl().find(id);
    if (!s) {
        return State::NONE;
    }
    return s->paused ? State::PAUSED : State::PLAYING;
}

std::size_t AudioPlayer::getActiveCount() {
    Impl& p = impl();
    p.reap();
    return p.sounds.size();
}

bool AudioPlayer::preload(const std::string& path) {
    Impl& p = impl();
    return p.device().preload(p.resolve(path));
}

void AudioPlayer::uncache(const std::string& path) {
    Impl& p = impl();
    if (!p.backend) {
        return;
    }
    p.reap();
    // Resolved as in start, so that the comparison with Sound::path and the backend's key agree.
    std::string file = p.resolve(path);
    std::erase_if(p.sounds, [&](const auto& entry) {
        if (entry.second.path != file) {
            return false;
        }
        p.backend->stop(entry.second.voice);
        return true;
    });
    p.backend->uncache(file);
}

void AudioPlayer::uncacheAll() {
    Impl& p = impl();
    if (!p.backend) {
        return;
    }
    stopAll();
    p.backend->uncacheAll();
}

void AudioPlayer::setCacheBudget(std::size_t bytes) {
    Impl& p = impl();
    p.budget = bytes;
    if (p.backend) {
        p.backend->setCacheBudget(bytes);
    }
}

std::size_t AudioPlayer::getCachedBytes() {
    Impl& p = impl();
    p.reap();
    return p.backend ? p.backend->getCachedBytes() : 0;
}

void AudioPlayer::setBackendFactory(BackendFactory factory) {
    // An active backend stays in place; a new factory counts from the next time device() has to
    // create one.
    impl().factory = std::move(factory);
}

void AudioPlayer::setPathResolver(PathResolver resolver) {
    impl().resolver = std::move(resolver);
}

std::string AudioPlayer::getBackendName() {
    return impl().device().getName();
}

void AudioPlayer::end() {
    Impl& p = impl();
    if (!p.backend) {
        return;
    }
    // The backend has to be alive for stopAll. Factory, resolver, budget and nextId survive, so
    // ids keep rising across a restart.
    stopAll();
    p.backend.reset();
    p.sounds.clear();
}

}  // namespace engine
