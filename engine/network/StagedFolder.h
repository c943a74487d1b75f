#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// A work folder beside a target folder ("<target>.staging"). What is built there reaches the
// target only through commit(); a staging folder never committed is removed again, so the
// target never holds a half-finished result.
class StagedFolder {
  public:
    explicit StagedFolder(const std::filesystem::path& target);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Makes a fresh, empty staging folder (and the target's parents).
    bool prepare(std::string& error);
    const std::filesystem::path& getPath() const { return _staging; }
    const std::filesystem::path& getTarget() const { return _target; }

    // Puts the staged content in place of the target in one step: a rename when the target
    // is missing or empty; else the target's other entries are linked into the staged tree
    // and the two folders are exchanged, so entries under the same names are replaced and
    // the rest kept, and no reader ever sees a mix.
    bool commit(std::string& error);

    // "<dir>/<name>" for a target folder path that may end with a separator.
    static std::filesystem::path normalise(const std::filesystem::path& folder);

  private:
    static bool linkMissing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& ec);
    bool exchange(std::error_code& ec);

    std::filesystem::path _target;
    std::filesystem::path _staging;
    bool _prepared = false;
};

}  // namespace engine
