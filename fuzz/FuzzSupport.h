#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A fresh folder for one input, removed with this object.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // Writes `bytes` to a file below the folder, making its parent folders.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const;

  private:
    std::filesystem::path _path;
};

// The first byte picks a variant of the target, the rest is the input.
struct Split {
    std::uint8_t choice = 0;
    std::string rest;
};
Split split(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
