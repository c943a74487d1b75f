#pragma once

#include <string>

// The folder the desktop game keeps its data in: the key-value store, downloaded packs and
// the host's own files.
class DataFolder {
  public:
    // The given folder, else $XDG_DATA_HOME/glimmergallery, else
    // ~/.local/share/glimmergallery. Empty when no home can be found.
    static std::string resolve(const std::string& given);
    // Creates the folder and its parents (private to the user). False with the reason in
    // error.
    static bool ensure(const std::string& path, std::string& error);
    // Writes a file through a temporary sibling and a rename, so a crash leaves the old file
    // or the new one, never half of one. The file is private to the user.
    static bool writeFileAtomically(const std::string& path, const std::string& content);
    // The whole file, or empty with ok false when it cannot be read or exceeds maxBytes.
    static std::string readSmallFile(const std::string& path, std::size_t maxBytes, bool& ok);
};
