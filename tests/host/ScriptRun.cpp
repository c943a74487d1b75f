/*
 * Runs the desktop program once as a child process and turns the way it ended into a ProgramRun.
 * The script goes into the temporary folder, the argument list is built around its path, and the
 * child starts with its stderr sent to a file beside it. That file is read only after the child
 * has been reaped, since its text and the wait status together decide the exit code.
 */
#include "ScriptRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

int programExitCode(int status, const std::string& errors) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // Reached when a signal ended the child, which normally gives -1. The program's own closing
    // line counts only if both tracer messages are present and no "ERROR: " report is: "ended with
    // code 3" then gives 3. The last such line is taken.
    const bool tracerCrashed =
        errors.find("Tracer caught signal") != std::string::npos &&
        errors.find("LeakSanitizer has encountered a fatal error") != std::string::npos;
    const bool anyReport = errors.find("ERROR: ") != std::string::npos;
    const std::string ended = "glimmergallery: script ended with code ";
    const std::size_t at = errors.rfind(ended);
    if (tracerCrashed && !anyReport && at != std::string::npos) {
        return std::atoi(errors.c_str() + at + ended.size());
    }
    return -1;
}

std::vector<std::string> headlessArgs(const TempFolder& dir, const std::string& script,
                                      const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args = {GG_GLIMMERGALLERY_BIN,
                                     "--headless",
                                     "--fixed-dt",
                                     "0.016666668",
                                     "--size",
                                     "1136x640",
                                     "--script",
                                     script,
                                     "--data-dir",
                                     dir.file("data")};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return args;
}

ProgramRun runScript(const TempFolder& dir, const std::string& script,
                     const std::vector<std::string>& extraArgs) {
    dir.write("script.gg", script);
    std::vector<std::string> args = headlessArgs(dir, dir.file("script.gg"), extraArgs);
    // These pointers lead into the strings of `args`, so that vector must stay unchanged until the
    // spawn. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string errFile = dir.file("stderr.txt");
    // Only the child's descriptor 2 is redirected. Truncating keeps an earlier run in the same
    // folder from leaking into this run's errors.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    ProgramRun run;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.errors = "cannot start " GG_GLIMMERGALLERY_BIN;
        return run;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    int status = 0;
    // WNOHANG gives 0 while the child still runs, so the loop can watch the deadline between short
    // sleeps.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.errors = "timed out\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Appended, so a "timed out" note stays in front of whatever the child had written.
    run.errors += dir.read("stderr.txt");
    run.exitCode = programExitCode(status, run.errors);
    return run;
}
