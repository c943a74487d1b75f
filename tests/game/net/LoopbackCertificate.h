#pragma once

#include <filesystem>

namespace nettest {

// Writes a self-signed certificate for 127.0.0.1 and its key as PEM files.
void writeLoopbackCertificate(const std::filesystem::path& certFile,
                              const std::filesystem::path& keyFile);

}  // namespace nettest
