/*
 * Gives a fuzz run a scratch folder of its own and splits an input into a choice byte and the
 * rest.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>

namespace fuzz {

ScratchFolder::ScratchFolder(const std::string& name) {
    _path = std::filesystem::temp_directory_path() /
            ("gg-fuzz-" + name + "-" + std::to_string(static_cast<long>(::getpid())));
    std::error_code ec;
    // Clears what an earlier process with the same id left; the error code keeps a failed removal
    // from throwing.
    std::filesystem::remove_all(_path, ec);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::filesystem::path ScratchFolder::write(const std::string& relative,
                                           const std::string& bytes) const {
    const std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

Split split(const std::uint8_t* data, std::size_t size) {
    Split s;
    // Bytes 7, 'a', 'b' give choice 7 and rest "ab"; an empty input keeps choice 0.
    if (size > 0) {
        s.choice = data[0];
        s.rest.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    }
    return s;
}

}  // namespace fuzz
