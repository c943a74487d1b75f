#pragma once

#include <curl/curl.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/network/CurlLibrary.h"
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

    // Applies the shared rules for a transfer of `url`; false when libcurl refuses them or
    // could not be loaded (getSetUpError tells which).
    bool setUp(const std::string& url, const TransferOptions& options);
    const std::string& getSetUpError() const { return _setUpError; }

    CURL* get() const { return _easy; }
    template <class T>
    CURLcode set(CURLoption option, T value) {
        // libcurl reads every number as a long (or curl_off_t): anything narrower would be
        // read as garbage through the variable arguments.
        static_assert(!std::is_integral_v<T> || std::is_same_v<T, long> ||
                      std::is_same_v<T, curl_off_t>);
        return _curl->easySetopt(_easy, option, value);
    }
    // Request header lines, kept until the handle goes.
    void setHeaders(const std::vector<std::string>& lines);
    // Runs the whole transfer on this thread.
    CURLcode perform() { return _curl->easyPerform(_easy); }
    long getResponseCode() const;
    // A readable reason for a failed transfer.
    std::string describe(CURLcode code) const;

  private:
    static CURLcode addExtraCa(CURL* easy, void* sslContext, void* self);

    const CurlLibrary* _curl = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::string _extraCaFile;
    std::string _setUpError;
    char _error[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
