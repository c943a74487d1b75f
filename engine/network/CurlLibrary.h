#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, loaded by the first transfer rather than with the program: it brings some twenty
// libraries of its own (TLS, directory services, compression) whose loading would otherwise
// come before the first frame, and whose memory a session that never goes online would keep.
// Loaded and set up once per process, never unloaded.
struct CurlLibrary {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

    // The process's libcurl, loaded and globally initialised by the first call from any
    // thread; null when it cannot be, with the reason in `error`.
    static const CurlLibrary* get(std::string* error = nullptr);

    // Loads `file` and looks every function up; false with the reason when the file is
    // missing or lacks one. Sets nothing up.
    static bool open(const char* file, CurlLibrary& out, std::string& error);

    static constexpr const char* FILE_NAME = "libcurl.so.4";
};

}  // namespace engine
