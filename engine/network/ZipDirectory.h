#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The raw entry names of a zip file's central directory, byte for byte. libzip turns a NUL
// inside a name into a space, so the unpacker checks names against this list as well.
class ZipDirectory {
  public:
    // False when the file has no readable central directory.
    bool read(const std::filesystem::path& file);
    const std::vector<std::string>& getNames() const { return _names; }

    static constexpr std::size_t MAX_ENTRIES = 1u << 20;

  private:
    std::vector<std::string> _names;
};

}  // namespace engine
