#pragma once

#include <string>
#include <vector>

#include "HostTestSupport.h"

// What a run of the desktop program in script mode left behind.
struct ProgramRun {
    int exitCode = -1;
    std::string errors;
};

// The exit code of a finished run from its wait status and stderr. The leak checker's own
// tracer now and then crashes at exit while the graphics driver's threads are alive (a fault
// of the sanitizer, not of the program); the script's outcome, already reported, then stands.
int programExitCode(int status, const std::string& errors);

// The program and its arguments for a headless run with this script ("-" for standard
// input), its data folder inside `dir`.
std::vector<std::string> headlessArgs(const TempFolder& dir, const std::string& script,
                                      const std::vector<std::string>& extraArgs);
// Starts the program headless with a script (data folder inside `dir`), waits for it (killed
// after 120 s) and collects its exit code and stderr.
ProgramRun runScript(const TempFolder& dir, const std::string& script,
                     const std::vector<std::string>& extraArgs = {});
