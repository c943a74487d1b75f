#include "engine/network/CurlHandle.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <mutex>

namespace engine {

void CurlHandle::globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHandle::CurlHandle() {
    globalInit();
    _easy = curl_easy_init();
}

CurlHandle::~CurlHandle() {
    if (_easy) {
        curl_easy_cleanup(_easy);
    }
}

CURLcode CurlHandle::addExtraCa(CURL*, void* sslContext, void* self) {
    const auto* handle = static_cast<const CurlHandle*>(self);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (!store || X509_STORE_load_file(store, handle->_extraCaFile.c_str()) != 1) {
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

bool CurlHandle::setUp(const std::string& url, const TransferOptions& options) {
    if (!_easy) {
        return false;
    }
    _error[0] = '\0';
    _extraCaFile = options.extraCaFile;
    bool ok = true;
    auto set = [&](CURLoption opt, auto value) {
        ok = ok && curl_easy_setopt(_easy, opt, value) == CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_ERRORBUFFER, _error);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address never hands the transfer on to a plain one.
    bool secure = url.compare(0, 8, "https://") == 0 || url.compare(0, 8, "HTTPS://") == 0;
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (options.connectTimeoutSeconds > 0) {
        set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeoutSeconds));
    }
    if (options.readTimeoutSeconds > 0) {
        // Fewer than one byte a second for that long counts as a stalled read.
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.readTimeoutSeconds));
    }
    if (options.totalTimeoutSeconds > 0) {
        set(CURLOPT_TIMEOUT, static_cast<long>(options.totalTimeoutSeconds));
    }
    if (!ok) {
        return false;
    }
    if (!_extraCaFile.empty()) {
        // A shared CA cache would let the added certificate leak into other transfers.
        curl_easy_setopt(_easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(_easy, CURLOPT_SSL_CTX_DATA, this);
        if (curl_easy_setopt(_easy, CURLOPT_SSL_CTX_FUNCTION, &CurlHandle::addExtraCa) !=
            CURLE_OK) {
            // A TLS backend without context access: trust that file alone, still verified.
            if (curl_easy_setopt(_easy, CURLOPT_CAINFO, _extraCaFile.c_str()) != CURLE_OK) {
                return false;
            }
        }
    }
    return true;
}

long CurlHandle::getResponseCode() const {
    long code = 0;
    if (_easy) {
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &code);
    }
    return code;
}

std::string CurlHandle::describe(CURLcode code) const {
    if (_error[0] != '\0') {
        return _error;
    }
    return curl_easy_strerror(code);
}

}  // namespace engine
