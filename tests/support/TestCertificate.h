#pragma once

#include <filesystem>
#include <string>

// A fresh self-signed certificate for 127.0.0.1 (and, with another name, for that host
// instead), written as PEM files into a folder, which is created when missing.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;

    static TestCertificate create(const std::filesystem::path& folder,
                                  const std::string& ipAddress = "127.0.0.1");
};
