/*
 * Finds, creates and checks the folder for saved data, and reads and writes small files whole. The
 * path comes from the user, else from the environment, else from the account's home, and it must
 * be passed to the creating step before files are written there. The functions share no state and
 * report failure through their results, not by exceptions of their own.
 */
#include "DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// A relative HOME is passed over in favour of the account database, so saved data does not depend
// on the current directory. Empty when neither gives an absolute path.
std::string homeDir() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return home;
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
        return pw->pw_dir;
    }
    return {};
}

}  // namespace

std::string DataFolder::resolve(const std::string& given) {
    if (!given.empty()) {
        return given;
    }
    // The XDG rule: a relative value is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        return std::string(xdg) + "/glimmergallery";
    }
    std::string home = homeDir();
    if (home.empty()) {
        return {};
    }
    return home + "/.local/share/glimmergallery";
}

bool DataFolder::ensure(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no data folder";
        return false;
    }
    std::string partial;
    std::size_t pos = 0;
    // Creates one level per turn. For "/a/b" the search starts at index 1, past the leading slash,
    // so the turns make "/a" and then "/a/b", where the search finds no more slashes and the loop
    // ends.
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty()) {
            continue;
        }
        // Levels that already exist are fine and keep their permissions. EEXIST is also reported
        // for a plain file, which is why the finished path is checked again below.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = partial + ": " + std::strerror(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = path + " is not a folder";
        return false;
    }
    // Creating a file in a folder needs both write and search permission on it.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        error = path + " is not writable";
        return false;
    }
    return true;
}

bool DataFolder::writeFileAtomically(const std::string& path, const std::string& content) {
    // The temporary file sits beside the target so that the rename stays within one file system,
    // and the process id keeps two running programs from sharing it.
    std::string temp = path + ".tmp." + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // A write may take fewer bytes than asked, so the loop continues from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename; otherwise a crash could leave the new name on a file
    // whose contents had not reached the disk.
    bool ok = ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the flush
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string DataFolder::readSmallFile(const std::string& path, std::size_t maxBytes, bool& ok) {
    ok = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string out;
    char buf[4096];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return {};
        }
        if (n == 0) {
            break;
        }
        out.append(buf, static_cast<std::size_t>(n));
        // Checked after each block, so an oversized file is given up early; one of exactly
        // maxBytes is accepted.
        if (out.size() > maxBytes) {
            ::close(fd);
            return {};
        }
    }
    ::close(fd);
    ok = true;
    return out;
}
