/*
 * Starts the headless program as a child process and talks to it over two pipes, one into its
 * standard input and one from its standard output, while its error stream goes to a file in the
 * test's folder. Commands are only written, not acknowledged; dump() is the call that waits for a
 * line back. After finish() the child is reaped and its input closed, so send() and dump() are of
 * no use from then on, though errors() still reads the file.
 */
#include "SteeredRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ScriptRun.h"

extern char** environ;

SteeredRun::SteeredRun(const TempFolder& folder, const std::vector<std::string>& extraArgs)
    : dir(folder) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) {
        return;
    }
    std::vector<std::string> args = headlessArgs(dir, "-", extraArgs);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive and unchanged until
    // posix_spawn returns.
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child drops the test's ends of both pipes. If it kept in[1], it would hold its own input
    // open and never see end of file when the test closes toProgram.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string errFile = dir.file("stderr.txt");
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toProgram = in[1];
    fromProgram = out[0];
    // A failed spawn leaves no child, and -1 makes started() false and keeps the destructor from
    // signalling anything.
    if (rc != 0) {
        pid = -1;
    }
    // A program that died must not take the test down with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
}

SteeredRun::~SteeredRun() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    if (toProgram >= 0) {
        ::close(toProgram);
    }
    if (fromProgram >= 0) {
        ::close(fromProgram);
    }
}

void SteeredRun::send(const std::string& command) {
    const std::string line = command + "\n";
    std::size_t done = 0;
    // write may take only part of the line, so the rest is sent from where it stopped. An error
    // ends the call silently; the test notices through an empty dump or the exit code.
    while (done < line.size()) {
        const ssize_t n = ::write(toProgram, line.data() + done, line.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string SteeredRun::readLine(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(seconds));
    for (;;) {
        // One read can bring more than a line: from "a\nb" this returns "a" and keeps "b" in
        // pending for the next call.
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return "";
        }
        pollfd p{fromProgram, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the deadline decides.
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char buf[65536];
        const ssize_t n = ::read(fromProgram, buf, sizeof buf);
        if (n <= 0) {
            return "";
        }
        pending.append(buf, static_cast<std::size_t>(n));
    }
}

std::string SteeredRun::dump(double seconds) {
    send("dump -");
    return readLine(seconds);
}

int SteeredRun::finish(double seconds) {
    send("quit");
    ::close(toProgram);
    // The destructor must not close this descriptor a second time.
    toProgram = -1;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            pid = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The child is reaped, so its number may be reused; -1 keeps the destructor from killing a
    // stranger.
    pid = -1;
    return programExitCode(status, errors());
}

std::string SteeredRun::errors() const {
    return dir.read("stderr.txt");
}
