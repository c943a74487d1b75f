// Writes the development store key pair for receipts, unless both files exist already, so a
// build never replaces a pair that signed receipts kept in a local database.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "protocol/StoreKeyPair.h"

namespace {

// Created with its final permissions, so the private key is never readable by others.
bool writeFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gg_store_keygen PRIVATE_PEM PUBLIC_PEM\n";
        return 2;
    }
    const std::filesystem::path privatePath = argv[1];
    const std::filesystem::path publicPath = argv[2];
    if (std::filesystem::exists(privatePath) && std::filesystem::exists(publicPath)) {
        return 0;
    }
    std::optional<protocol::StoreKeyPair> pair = protocol::StoreKeyPair::generate();
    if (!pair) {
        std::cerr << "gg_store_keygen: key generation failed\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(privatePath.parent_path(), ec);
    std::filesystem::create_directories(publicPath.parent_path(), ec);
    if (!writeFile(privatePath, pair->privatePem, 0600) ||
        !writeFile(publicPath, pair->publicPem, 0644)) {
        std::cerr << "gg_store_keygen: cannot write the key files\n";
        return 1;
    }
    return 0;
}
