#include "engine/network/StagedFolder.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Moves every entry of `from` into `to`, which exists; same file system, so renames.
bool mergeInto(const fs::path& from, const fs::path& to, std::error_code& ec) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        fs::path dest = to / entry.path().filename();
        fs::file_status have = fs::symlink_status(dest, ec);
        ec.clear();
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            if (fs::is_directory(have)) {
                if (!mergeInto(entry.path(), dest, ec)) {
                    return false;
                }
                continue;
            }
            if (fs::exists(have)) {
                fs::remove(dest, ec);
            }
        } else if (fs::is_directory(have)) {
            fs::remove_all(dest, ec);
        }
        if (ec) {
            return false;
        }
        fs::rename(entry.path(), dest, ec);
        if (ec) {
            return false;
        }
    }
    return !ec;
}

}  // namespace

fs::path StagedFolder::normalise(const fs::path& folder) {
    fs::path p = folder.lexically_normal();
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
    if (fs::is_directory(have) && fs::is_empty(_target, ec) && !ec) {
        fs::remove(_target, ec);
    } else if (fs::exists(have) && !fs::is_directory(have)) {
        error = _target.string() + " is not a folder";
        return false;
    }
    if (ec) {
        error = ec.message();
        return false;
    }
    if (!fs::exists(fs::symlink_status(_target, ec))) {
        fs::rename(_staging, _target, ec);
        if (ec) {
            error = "cannot move into " + _target.string() + ": " + ec.message();
            return false;
        }
        _prepared = false;
        return true;
    }
    if (!mergeInto(_staging, _target, ec)) {
        error = "cannot move into " + _target.string() + ": " + ec.message();
        return false;
    }
    fs::remove_all(_staging, ec);
    _prepared = false;
    return true;
}

}  // namespace engine
