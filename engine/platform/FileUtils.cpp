/*
 * Finds, reads, lists, writes and removes files for the engine through one shared object. Reads
 * and existence checks go through resolve, which tries a relative name in each search folder in
 * order and takes the first match of the wanted kind. Writes and removals use the given path
 * directly, without the search folders. Both write calls end in writeAtomically, which fills a
 * temporary file and renames it over the target, so a reader sees either the old content or the
 * new.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

FileUtils* FileUtils::s_instance = nullptr;

namespace {

// An empty path stays empty: it means the current folder, and adding a slash would turn it into
// the root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// True when a relative name, once "." and ".." are worked out, leaves the folder it is
// looked up in.
bool climbsOut(const std::string& name) {
    // Normalising first catches climbs in the middle of a name: "a/../../b" becomes "../b" and is
    // refused, while "a/../b" becomes "b" and passes.
    const fs::path normal = fs::path(name).lexically_normal();
    return !normal.empty() && *normal.begin() == "..";
}

std::string programName() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.filename().empty()) {
        return exe.filename().string();
    }
    return "engine-app";
}

// Relative values in the environment are ignored. With HOME set to "/home/user", no XDG_DATA_HOME
// and a program called "demo", the result is "/home/user/.local/share/demo/". The folder is only
// named here, not created.
std::string defaultWritablePath() {
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::string(home) + "/.local/share";
    } else {
        std::error_code ec;
        base = fs::temp_directory_path(ec).string();
        if (ec || base.empty()) {
            base = "/tmp";
        }
    }
    return withTrailingSlash(base) + programName() + "/";
}

}  // namespace

// Created on first use without a lock, so the first call must not race with another thread.
FileUtils* FileUtils::getInstance() {
    if (!s_instance) {
        s_instance = new FileUtils();
    }
    return s_instance;
}

void FileUtils::destroyInstance() {
    delete s_instance;
    // Clearing the pointer lets getInstance build a fresh object; pointers handed out earlier are
    // dead from here on.
    s_instance = nullptr;
}

// --- resources ------------------------------------------------------------------------------

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> normal;
    for (const std::string& p : paths) {
        std::string folder = withTrailingSlash(p);
        // Comparing after the slash is added makes "res" and "res/" the same folder; the first
        // occurrence keeps its place in the order.
        if (std::find(normal.begin(), normal.end(), folder) == normal.end()) {
            normal.push_back(std::move(folder));
        }
    }
    _searchPaths = std::move(normal);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string folder = withTrailingSlash(path);
    // A folder already in the list keeps its position, even when the front is asked for.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), folder) != _searchPaths.end()) {
        return;
    }
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), std::move(folder));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    return _searchPaths;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// Returns the path of the first match, or an empty string when nothing fits.
std::string FileUtils::resolve(const std::string& name, Kind kind) const {
    if (name.empty()) {
        return {};
    }
    auto matches = [kind](const std::string& path) {
        std::error_code ec;
        // The error-code form reports an unreadable or missing path through the status, which then
        // matches no kind, instead of throwing.
        const fs::file_status st = fs::status(path, ec);
        switch (kind) {
            case Kind::File:
                return fs::is_regular_file(st);
            case Kind::Directory:
                return fs::is_directory(st);
            case Kind::Any:
                break;
        }
        return fs::exists(st);
    };
    // Absolute names bypass the search folders and the climbing check.
    if (isAbsolutePath(name)) {
        return matches(name) ? name : std::string{};
    }
    if (climbsOut(name)) {
        return {};
    }
    std::vector<std::string> folders = getSearchPaths();
    // With no search folders one empty prefix is tried, which looks the name up in the current
    // folder.
    if (folders.empty()) {
        folders.emplace_back();
    }
    for (const std::string& folder : folders) {
        std::string candidate = folder + name;
        if (matches(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return resolve(filename, Kind::Any);
}

// A missing file, a failed read and an empty file all give an empty string; use isFileExist to
// tell a missing file apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = resolve(filename, Kind::File);
    if (path.empty()) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return {};
    }
    return content;
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string content = getStringFromFile(filename);
    return {content.begin(), content.end()};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !resolve(filename, Kind::File).empty();
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    return !resolve(dirPath, Kind::Directory).empty();
}

// --- the writable folder ----------------------------------------------------------------------

std::string FileUtils::getWritablePath() const {
    // Setting an empty path brings the default back, since empty means unset here.
    if (!_writablePath.empty()) {
        return _writablePath;
    }
    return defaultWritablePath();
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = withTrailingSlash(path);
}

// --- changing files ---------------------------------------------------------------------------

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(dirPath, ec);
    // Success is judged by the folder being there afterwards, because create_directories returns
    // false when it already existed.
    return fs::is_directory(dirPath, ec);
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
    // Refuses the root in disguise as well: "/a/.." normalises to "/".
    if (dirPath.empty() || fs::path(dirPath).lexically_normal() == "/") {
        return false;
    }
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(dirPath, ec);
    // A folder that is already gone counts as removed.
    if (!fs::exists(st)) {
        return true;
    }
    // The status does not follow links, so a link to a folder is refused here and its target's
    // contents stay untouched.
    if (!fs::is_directory(st)) {
        return false;
    }
    fs::remove_all(dirPath, ec);
    return !ec && !fs::exists(fs::symlink_status(dirPath, ec));
}

bool FileUtils::removeFile(const std::string& filePath) const {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(filePath, ec);
    // Unlike removeDirectory, a missing path is a failure. A symbolic link is removed itself, not
    // what it points to.
    if (!fs::exists(st) || fs::is_directory(st)) {
        return false;
    }
    return fs::remove(filePath, ec) && !ec;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(dirPath, ec);
    if (ec) {
        return names;
    }
    for (const fs::directory_entry& entry : it) {
        std::string name = entry.path().filename().string();
        std::error_code kindError;
        if (entry.is_directory(kindError)) {
            // The trailing slash tells folders from files in the result, and it is in place before
            // sorting, so it takes part in the order.
            name += '/';
        }
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& filePath) const {
    return writeAtomically(data.data(), data.size(), filePath);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data,
                                const std::string& filePath) const {
    return writeAtomically(reinterpret_cast<const char*>(data.data()), data.size(), filePath);
}

// Must match the names writeAtomically builds: for "save.dat", "save.dat.tmp.123.0" matches, but
// "save.dat.tmp." with nothing after it does not.
bool FileUtils::isTemporaryFileOf(const std::string& name, const std::string& fileName) {
    const std::string prefix = fileName + ".tmp.";
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

bool FileUtils::writeAtomically(const char* data, std::size_t size, const std::string& filePath) {
    if (filePath.empty() || filePath.back() == '/') {
        return false;
    }
    // Together with the process id, the counter keeps simultaneous writes from sharing a temporary
    // name, both between threads and between processes.
    static std::atomic<unsigned> counter{0};
    // A name of our own beside the target: same file system, so the rename is atomic.
    const std::string temp = filePath + ".tmp." + std::to_string(::getpid()) + "." +
                             std::to_string(counter.fetch_add(1));
    // O_EXCL fails rather than reuse an existing file. The 0600 mode carries over to the target
    // with the rename.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // The close comes first in the expression so the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), filePath.c_str()) == 0;
    // The target still has its old content at this point; only the temporary file needs clearing
    // away.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    fs::path folder = fs::path(filePath).parent_path();
    if (folder.empty()) {
        folder = fs::path(".");
    }
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // From here on the new content is already in place, so false means only that its durability
    // could not be confirmed.
    if (dirFd < 0) {
        return false;
    }
    // EINVAL is accepted because some file systems do not support syncing a folder.
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    ::close(dirFd);
    return synced;
}

// A single write may take only part of the data, so the loop advances by what was accepted; a call
// interrupted by a signal is simply repeated.
bool FileUtils::writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
