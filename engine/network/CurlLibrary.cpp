/*
 * Loads libcurl at run time and fills a table of function pointers, so that callers need no link
 * to the library. get() does this once per process through open(), then runs libcurl's global
 * set-up, and gives every caller the same table or null. A failure is kept too: later calls return
 * its reason without another try.
 */
#include "engine/network/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

namespace engine {

bool CurlLibrary::open(const char* file, CurlLibrary& out, std::string& error) {
    // RTLD_NOW makes a library with unresolved functions fail here instead of in the middle of a
    // transfer.
    void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        error = reason ? reason : std::string("cannot load ") + file;
        return false;
    }
    bool ok = true;
    // The first missing name stops the search, so `error` keeps that name and later lookups do not
    // overwrite it.
    auto find = [&](auto& fn, const char* name) {
        if (!ok) {
            return;
        }
        void* symbol = ::dlsym(handle, name);
        if (!symbol) {
            error = std::string(file) + " has no " + name;
            ok = false;
            return;
        }
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(symbol);
    };
    CurlLibrary lib;
    find(lib.globalInit, "curl_global_init");
    find(lib.easyInit, "curl_easy_init");
    find(lib.easyCleanup, "curl_easy_cleanup");
    find(lib.easySetopt, "curl_easy_setopt");
    find(lib.easyGetinfo, "curl_easy_getinfo");
    find(lib.easyPerform, "curl_easy_perform");
    find(lib.easyStrerror, "curl_easy_strerror");
    find(lib.multiInit, "curl_multi_init");
    find(lib.multiCleanup, "curl_multi_cleanup");
    find(lib.multiAddHandle, "curl_multi_add_handle");
    find(lib.multiRemoveHandle, "curl_multi_remove_handle");
    find(lib.multiPerform, "curl_multi_perform");
    find(lib.multiPoll, "curl_multi_poll");
    find(lib.multiWakeup, "curl_multi_wakeup");
    find(lib.multiInfoRead, "curl_multi_info_read");
    find(lib.slistAppend, "curl_slist_append");
    find(lib.slistFreeAll, "curl_slist_free_all");
    if (!ok) {
        ::dlclose(handle);
        return false;
    }
    // Copied only when complete, so a failed call leaves `out` as it was. The library stays open,
    // because the pointers lead into it.
    out = lib;
    return true;
}

const CurlLibrary* CurlLibrary::get(std::string* error) {
    static CurlLibrary lib;
    static std::string failure;
    static bool loaded = false;
    static std::once_flag once;
    // Threads that arrive during the first call wait here until it ends, so the plain statics can
    // be read below without a lock.
    std::call_once(once, [] {
        if (!open(FILE_NAME, lib, failure)) {
            return;
        }
        if (lib.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = "libcurl could not be set up";
            return;
        }
        loaded = true;
    });
    if (!loaded && error) {
        *error = failure;
    }
    return loaded ? &lib : nullptr;
}

}  // namespace engine
