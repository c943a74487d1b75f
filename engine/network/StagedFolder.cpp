/*
 * Builds new folder content in a sibling staging folder and then swaps it over the target. Control
 * runs from prepare(), through the caller filling getPath(), to commit(), which refuses to run
 * unless prepare() has succeeded. The _prepared flag ties the steps together and also tells the
 * destructor whether a staging tree is still there to delete. Failures travel as std::error_code
 * and become text in prepare() and commit().
 */
#include "engine/network/StagedFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Flushes the folder's entry changes so that a finished rename can survive a power loss. It is
// best effort: a folder that cannot be opened is skipped, and an empty path, the parent of a bare
// name, means the current folder.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

// Gives `to` every entry of `from` it lacks (hard links; copies across file systems).
// Entries `to` has win: they are the new content.
bool StagedFolder::linkMissing(const fs::path& from, const fs::path& to, std::error_code& ec) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        fs::path dest = to / entry.path().filename();
        fs::file_status have = fs::symlink_status(dest, ec);
        // A missing `dest` is the normal case, so the lookup's error must not reach the checks
        // below.
        ec.clear();
        // is_directory() follows links; the second test makes a link to a folder get copied as a
        // link instead of being walked into.
        bool folder = entry.is_directory(ec) && !entry.is_symlink(ec);
        if (folder) {
            if (!fs::exists(have)) {
                fs::create_directory(dest, ec);
            }
            if (ec || (fs::is_directory(fs::symlink_status(dest)) &&
                       !linkMissing(entry.path(), dest, ec))) {
                return false;
            }
            continue;
        }
        if (fs::exists(have)) {
            continue;
        }
        if (entry.is_symlink(ec)) {
            fs::copy_symlink(entry.path(), dest, ec);
        } else {
            fs::create_hard_link(entry.path(), dest, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(entry.path(), dest, ec);
            }
        }
        if (ec) {
            return false;
        }
    }
    return !ec;
}

// Both ways end with the old content at the _staging path, which is why commit() can delete that
// path afterwards.
bool StagedFolder::exchange(std::error_code& ec) {
    if (::renameat2(AT_FDCWD, _staging.c_str(), AT_FDCWD, _target.c_str(), RENAME_EXCHANGE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        ec.assign(errno, std::generic_category());
        return false;
    }
    // No atomic exchange on this file system: two renames, the old folder kept until the
    // new one is in place.
    fs::path old = _target;
    old += ".old";
    fs::remove_all(old, ec);
    fs::rename(_target, old, ec);
    if (ec) {
        return false;
    }
    fs::rename(_staging, _target, ec);
    // The target name is vacant at this point, so the old folder is put back; `undo` keeps the
    // first error in `ec` intact.
    if (ec) {
        std::error_code undo;
        fs::rename(old, _target, undo);
        return false;
    }
    fs::rename(old, _staging, ec);
    return !ec;
}

fs::path StagedFolder::normalise(const fs::path& folder) {
    fs::path p = folder.lexically_normal();
    // A trailing separator leaves an empty last part, so "out/data/" becomes "out/data". Without
    // this, appending ".staging" would name a child of the target instead of a sibling.
    if (!p.has_filename() && p.has_parent_path()) {
        p = p.parent_path();
    }
    return p;
}

StagedFolder::StagedFolder(const fs::path& target) : _target(normalise(target)) {
    _staging = _target;
    _staging += ".staging";
}

StagedFolder::~StagedFolder() {
    if (_prepared) {
        std::error_code ec;
        fs::remove_all(_staging, ec);
    }
}

bool StagedFolder::prepare(std::string& error) {
    std::error_code ec;
    fs::remove_all(_staging, ec);
    if (ec) {
        error = "cannot clear " + _staging.string() + ": " + ec.message();
        return false;
    }
    fs::create_directories(_staging, ec);
    if (ec) {
        error = "cannot create " + _staging.string() + ": " + ec.message();
        return false;
    }
    _prepared = true;
    return true;
}

bool StagedFolder::commit(std::string& error) {
    if (!_prepared) {
        error = "nothing staged";
        return false;
    }
    std::error_code ec;
    fs::file_status have = fs::symlink_status(_target, ec);
    ec.clear();
    if (fs::exists(have) && !fs::is_directory(have)) {
        error = _target.string() + " is not a folder";
        return false;
    }
    if (fs::is_directory(have) && !fs::is_empty(_target, ec)) {
        // What the folder holds beyond the staged content is linked into the staged tree,
        // and the two folders then trade places in one step: readers see all old or all new.
        if (ec || !linkMissing(_target, _staging, ec) || !exchange(ec)) {
            error = "cannot move into " + _target.string() + ": " + ec.message();
            return false;
        }
        fs::remove_all(_staging, ec);
    } else {
        if (fs::is_directory(have)) {
            fs::remove(_target, ec);
        }
        if (!ec) {
            fs::rename(_staging, _target, ec);
        }
        if (ec) {
            error = "cannot move into " + _target.string() + ": " + ec.message();
            return false;
        }
    }
    // The staging tree has been moved or swapped by now, so the destructor must leave that path
    // alone.
    _prepared = false;
    syncFolder(_target.parent_path());
    return true;
}

}  // namespace engine
