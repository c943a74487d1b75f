#pragma once

#include <string>
#include <vector>

#include "ScriptCommand.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

class FrameDriver;

namespace engine {
class Touch;
}

// Plays an automation script against the running game: touches in design units, waits in
// game time, wait-until time-outs in wall-clock time, screenshots and scene dumps.
class ScriptRunner {
  public:
    ScriptRunner(FrameDriver& driver, std::vector<ScriptCommand> commands);
    // Reads the commands from a file descriptor (a pipe, a terminal) as they arrive, each run
    // before the next is read, so a program on the other end can look at a dump before it
    // decides. The game runs on while no command is waiting, as it would for a player.
    ScriptRunner(FrameDriver& driver, int inputFd);
    ~ScriptRunner();

    // 0 when the script ends or quits; 1 when a command fails, with the line and the
    // reason in getError().
    int run();
    const std::string& getError() const { return _error; }

    // The dump document: {"sceneType": N, "scene": <the scene tree>}.
    static std::string dumpJson();

  private:
    int runStream();
    // Runs the command of one line; false when the run ends, with `code` its status.
    bool runLine(const std::string& raw, int number, int& code);
    bool execute(const ScriptCommand& c);
    bool frame();
    bool waitGameTime(float seconds);
    bool waitUntil(const ScriptCommand& c);
    bool conditionHolds(const ScriptCommand& c) const;
    void touch(int phase, const engine::Vec2& point);
    bool fail(const ScriptCommand& c, const std::string& why);

    FrameDriver& _driver;
    std::vector<ScriptCommand> _commands;
    int _inputFd = -1;
    engine::RefPtr<engine::Touch> _touch;
    std::string _error;
    bool _stopped = false;
};
