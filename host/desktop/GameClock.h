#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "server/Clock.h"

// The time the game has lived through, from the wall clock at its start on: each frame adds
// its own delta. A server embedded in a game that runs a fixed step follows this clock, so
// play at any speed is judged by the time the game saw pass. The server reads it from its
// own thread.
class GameClock {
  public:
    GameClock();

    // Keeps the time reached in `file` (saved each minute lived and on stop) and starts no
    // earlier than the time a previous run saved there: a run faster than real time leaves
    // its server's records ahead of the wall clock, and a clock that fell back behind them
    // would hold back what they count from, such as the lives' refill.
    void keepIn(const std::string& file);
    // Counts every frame's delta from now on (main thread).
    void start();
    void stop();
    void advance(float seconds);
    std::int64_t now() const;
    // A source for the server that stays valid however long the server outlives this object.
    server::Clock::Source source() const;

  private:
    struct State {
        std::int64_t startSeconds = 0;
        std::atomic<std::int64_t> lived{0};  // microseconds
    };
    void save() const;

    std::shared_ptr<State> _state;
    bool _started = false;
    std::string _file;
    std::int64_t _savedAt = 0;
};
