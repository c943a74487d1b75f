/*
 * open() passes an address through isOpenable() before it starts a child process, and a detached
 * thread then waits for that child so that it does not stay a zombie.
 */
#include "UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

bool UrlOpener::isOpenable(const std::string& url) {
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                  url.rfind("mailto:", 0) == 0;
    if (!scheme || url.size() > 8192) {
        return false;
    }
    // Read as unsigned, UTF-8 bytes from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        return false;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}
