#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/network/TransferOptions.h"

namespace engine {

// One libcurl easy handle carrying the rules every engine transfer follows: only http and
// https (also across redirects, so an address from outside cannot reach local files), at most
// five redirects, peers and host names always verified, no signals, and the time-outs of
// TransferOptions. Not thread-safe; one thread uses a handle at a time.
class CurlHandle {
  public:
    CurlHandle();
    ~CurlHandle();
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    // Applies the shared rules for a transfer of `url`; false when libcurl refuses them.
    bool setUp(const std::string& url, const TransferOptions& options);

    CURL* get() const { return _easy; }
    long getResponseCode() const;
    // A readable reason for a failed transfer.
    std::string describe(CURLcode code) const;

    // Safe to call from any thread, any number of times.
    static void globalInit();

  private:
    static CURLcode addExtraCa(CURL* easy, void* sslContext, void* self);

    CURL* _easy = nullptr;
    std::string _extraCaFile;
    char _error[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
