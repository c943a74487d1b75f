/*
 * Wraps one libcurl easy handle, calling libcurl through the function table of CurlLibrary.
 * setUp() puts the shared rules on the handle and comes first; the caller then adds its own
 * options and headers and performs the transfer. The handle keeps pointers to this object's error
 * buffer, header list and, with an extra certificate file, the object itself, so these must stay
 * in place until the transfer is over.
 */
#include "engine/network/CurlHandle.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace engine {

CurlHandle::CurlHandle() : _curl(CurlLibrary::get(&_setUpError)) {
    _easy = _curl ? _curl->easyInit() : nullptr;
    if (_curl && !_easy) {
        _setUpError = "libcurl could not make a transfer";
    }
}

CurlHandle::~CurlHandle() {
    // The easy handle goes first, because libcurl does not copy the header list and the handle
    // still refers to it.
    if (_easy) {
        _curl->easyCleanup(_easy);
    }
    if (_headers) {
        _curl->slistFreeAll(_headers);
    }
}

void CurlHandle::setHeaders(const std::vector<std::string>& lines) {
    if (!_easy) {
        return;
    }
    for (const std::string& line : lines) {
        // A failed append returns null and leaves the old list intact. Overwriting the head with
        // that null would lose the lines gathered so far.
        if (curl_slist* next = _curl->slistAppend(_headers, line.c_str())) {
            _headers = next;
        }
    }
    if (_headers) {
        set(CURLOPT_HTTPHEADER, _headers);
    }
}

// libcurl calls this while it prepares a TLS connection. The file's certificates join those
// already in the store, so the usual authorities stay valid; an error code here makes the transfer
// fail.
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
    // Cleared so that describe() cannot return the message of an earlier transfer.
    _error[0] = '\0';
    _extraCaFile = options.extraCaFile;
    bool ok = true;
    // After the first refused option the rest are skipped, and the single check below covers them
    // all.
    auto require = [&](CURLoption opt, auto value) { ok = ok && set(opt, value) == CURLE_OK; };
    require(CURLOPT_URL, url.c_str());
    require(CURLOPT_ERRORBUFFER, _error);
    require(CURLOPT_NOSIGNAL, 1L);
    require(CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address never hands the transfer on to a plain one.
    bool secure = url.compare(0, 8, "https://") == 0 || url.compare(0, 8, "HTTPS://") == 0;
    require(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    require(CURLOPT_FOLLOWLOCATION, 1L);
    require(CURLOPT_MAXREDIRS, 5L);
    require(CURLOPT_SSL_VERIFYPEER, 1L);
    require(CURLOPT_SSL_VERIFYHOST, 2L);
    // A time-out of zero or less is not passed on, which leaves libcurl's own default in force.
    if (options.connectTimeoutSeconds > 0) {
        require(CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeoutSeconds));
    }
    if (options.readTimeoutSeconds > 0) {
        // Fewer than one byte a second for that long counts as a stalled read.
        require(CURLOPT_LOW_SPEED_LIMIT, 1L);
        require(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.readTimeoutSeconds));
    }
    if (options.totalTimeoutSeconds > 0) {
        require(CURLOPT_TIMEOUT, static_cast<long>(options.totalTimeoutSeconds));
    }
    if (!ok) {
        _setUpError = "libcurl refused the transfer's settings";
        return false;
    }
    if (!_extraCaFile.empty()) {
        // A shared CA cache would let the added certificate leak into other transfers.
        set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
        set(CURLOPT_SSL_CTX_DATA, this);
        // These calls bypass `require`, since a refusal here leads to the fallback instead of
        // ending the set-up.
        if (set(CURLOPT_SSL_CTX_FUNCTION, &CurlHandle::addExtraCa) != CURLE_OK) {
            // A TLS backend without context access: trust that file alone, still verified.
            if (set(CURLOPT_CAINFO, _extraCaFile.c_str()) != CURLE_OK) {
                _setUpError = "the extra certificate file cannot be used";
                return false;
            }
        }
    }
    return true;
}

long CurlHandle::getResponseCode() const {
    long code = 0;
    if (_easy) {
        _curl->easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &code);
    }
    return code;
}

std::string CurlHandle::describe(CURLcode code) const {
    // The buffer's text is preferred because it names details of this transfer, where
    // easyStrerror() has one fixed text per code.
    if (_error[0] != '\0') {
        return _error;
    }
    return _curl ? _curl->easyStrerror(code) : _setUpError;
}

}  // namespace engine
