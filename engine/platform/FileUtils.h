#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Finds resource files through a list of search folders, reads them, and manages the
// writable folder where the game keeps its own data (the key-value store, downloaded packs).
// Paths use '/'; folder paths handed out end with '/'.
class FileUtils {
  public:
    static FileUtils* getInstance();
    // Drops the instance with its search paths and writable folder (tests, shutdown).
    static void destroyInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // --- resources ------------------------------------------------------------------------
    // Folders searched in order for relative names. With none set, relative names are
    // looked up in the current folder.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds a folder at the end, or at the front; a folder already listed stays where it is.
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The path of the first file or folder of that name in the search folders, or the path
    // itself when absolute; empty when there is none. A relative name that climbs out of its
    // search folder ("../x") is never resolved.
    std::string fullPathForFilename(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path);

    // The whole file (resolved as above); empty when it cannot be read.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

    // Whether a regular file / a folder of that name exists (resolved as above).
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;

    // --- the writable folder --------------------------------------------------------------
    // The folder the game may write in, ending with '/'. Unless set, it is
    // $XDG_DATA_HOME/<program name>/ (or ~/.local/share/<program name>/); it is created
    // by whoever first writes there.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // --- changing files -------------------------------------------------------------------
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& dirPath) const;
    // Removes the folder and everything in it (links are removed, not followed); true when
    // it is gone afterwards. Refuses the root folder and empty paths.
    bool removeDirectory(const std::string& dirPath) const;
    // Removes one file (not a folder); true when it existed and is gone.
    bool removeFile(const std::string& filePath) const;
    // Names in the folder, sorted, folders marked with a trailing '/'; empty when the folder
    // cannot be read.
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Replaces the file's content all at once: written to a temporary file beside it, synced
    // to disk, renamed over the old one and the folder synced, so after a crash the file
    // holds either the old or the new content. The folder must exist. The file is private to
    // the user.
    bool writeStringToFile(const std::string& data, const std::string& filePath) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& filePath) const;
    // Whether a name is one of the temporary files writeStringToFile leaves behind when it
    // is cut short for the file `fileName`.
    static bool isTemporaryFileOf(const std::string& name, const std::string& fileName);
    // Writes every byte to the open descriptor, going on after short or interrupted writes;
    // false on the first real error. Safe from any thread.
    static bool writeAll(int fd, const char* data, std::size_t size);
    // The atomic, durable write behind writeStringToFile; safe from any thread.
    static bool writeAtomically(const char* data, std::size_t size, const std::string& filePath);

  private:
    FileUtils() = default;

    enum class Kind { Any, File, Directory };
    std::string resolve(const std::string& name, Kind kind) const;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;

    static FileUtils* s_instance;
};

}  // namespace engine
