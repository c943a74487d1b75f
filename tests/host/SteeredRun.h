#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "HostTestSupport.h"

// The desktop program run headless with its script read from standard input: the test sends
// one command at a time and reads each "dump -" back as one JSON line, so it can look at the
// scene before it decides where to touch.
class SteeredRun {
  public:
    SteeredRun(const TempFolder& dir, const std::vector<std::string>& extraArgs = {});
    ~SteeredRun();
    SteeredRun(const SteeredRun&) = delete;
    SteeredRun& operator=(const SteeredRun&) = delete;

    bool started() const { return pid > 0; }
    // Sends one command line.
    void send(const std::string& command);
    // Sends "dump -" and reads the answer; empty when none came within `seconds`.
    std::string dump(double seconds = 60.0);
    // Sends "quit" and waits for the exit code (-1 when killed after `seconds`).
    int finish(double seconds = 60.0);
    // What the program wrote on its error stream.
    std::string errors() const;

  private:
    std::string readLine(double seconds);

    const TempFolder& dir;
    pid_t pid = -1;
    int toProgram = -1;
    int fromProgram = -1;
    std::string pending;
};
