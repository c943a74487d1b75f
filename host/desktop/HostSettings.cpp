/*
 * Fills the host settings in layers. compiledDefaults() starts from the build's macros, and
 * applyFile() checks and reads the file in the data folder and hands its text to applyJson(),
 * which overrides the members it finds. Members are judged one by one, so a bad value costs a
 * warning and the rest still apply.
 */
#include "HostSettings.h"

#include <rapidjson/document.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#ifndef GG_DEFAULT_CIPHER_KEY
#error "GG_DEFAULT_CIPHER_KEY must be defined by the build"
#endif
#ifndef GG_FAN_PAGE_URL
#error "GG_FAN_PAGE_URL must be defined by the build"
#endif
#ifndef GG_STORE_SIGNING_KEY_FILE
// The build may leave this macro out, unlike the two above, which stop it when missing.
#define GG_STORE_SIGNING_KEY_FILE ""
#endif
#ifndef GG_STORE_VERIFY_KEY_FILE
#define GG_STORE_VERIFY_KEY_FILE ""
#endif
#ifndef GG_SERVER_URL
#define GG_SERVER_URL ""
#endif
#ifndef GG_CONTENT_URL
#define GG_CONTENT_URL ""
#endif

namespace {

// 1 << 20 is 1048576 bytes; the warning in applyFile() states the same limit as 1 MiB, so change
// both together.
constexpr std::size_t MAX_SETTINGS_BYTES = 1 << 20;

bool hasControlChars(const std::string& s) {
    // Read as unsigned, or the bytes of UTF-8 text from 0x80 up could be negative and pass for
    // control characters.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

}  // namespace

HostSettings HostSettings::compiledDefaults() {
    HostSettings s;
    // A macro that is not an http(s) URL ends up empty here, while the fan page address below is
    // taken as it stands.
    s.serverUrl = normalizeBaseUrl(GG_SERVER_URL);
    s.contentUrl = normalizeBaseUrl(GG_CONTENT_URL);
    s.cipherKey = GG_DEFAULT_CIPHER_KEY;
    s.fanPageUrl = GG_FAN_PAGE_URL;
    s.storeKeyFile = GG_STORE_SIGNING_KEY_FILE;
    s.storeVerifyKeyFile = GG_STORE_VERIFY_KEY_FILE;
    return s;
}

std::string HostSettings::normalizeBaseUrl(const std::string& url) {
    bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    std::size_t schemeEnd = url.find("://");
    if (!web || hasControlChars(url) || url.find(' ') != std::string::npos ||
        url.size() <= schemeEnd + 3) {
        return {};
    }
    return url.back() == '/' ? url : url + "/";
}

void HostSettings::applyJson(const std::string& text, std::vector<std::string>& warnings) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        warnings.push_back("settings file is not a JSON object; ignored");
        return;
    }
    // True only for a member that is present and a string. Otherwise `out` keeps its old text, so
    // `v` may be used only after a true result.
    auto readString = [&](const char* name, std::string& out) {
        auto it = doc.FindMember(name);
        if (it == doc.MemberEnd()) {
            return false;
        }
        if (!it->value.IsString()) {
            warnings.push_back(std::string("setting \"") + name + "\" is not a string; ignored");
            return false;
        }
        out.assign(it->value.GetString(), it->value.GetStringLength());
        return true;
    };
    std::string v;
    for (auto [name, target] :
         {std::pair{"server_url", &serverUrl}, std::pair{"content_url", &contentUrl}}) {
        if (readString(name, v)) {
            std::string url = normalizeBaseUrl(v);
            // An empty text is accepted and clears the URL set by the layer before; a non-empty
            // text that normalizes to nothing is refused.
            if (url.empty() && !v.empty()) {
                warnings.push_back(std::string("setting \"") + name +
                                   "\" is not an http(s) URL; ignored");
            } else {
                *target = url;
            }
        }
    }
    if (readString("cipher_key", v)) {
        // Unlike the URLs above, the key cannot be cleared from the file.
        if (v.empty() || hasControlChars(v)) {
            warnings.push_back("setting \"cipher_key\" must be a non-empty text; ignored");
        } else {
            cipherKey = v;
        }
    }
    if (readString("fan_page_url", v)) {
        if (normalizeBaseUrl(v).empty()) {
            warnings.push_back("setting \"fan_page_url\" is not an http(s) URL; ignored");
        } else {
            fanPageUrl = v;
        }
    }
    if (readString("ca_file", v)) {
        // An empty name clears the setting; any other must be readable now.
        if (!v.empty() && ::access(v.c_str(), R_OK) != 0) {
            warnings.push_back("setting \"ca_file\" names no readable file; ignored");
        } else {
            caFile = v;
        }
    }
    // The two key file names are stored without a look at the files.
    if (readString("store_key_file", v)) {
        storeKeyFile = v;
    }
    if (readString("store_verify_key_file", v)) {
        storeVerifyKeyFile = v;
    }
    auto adTime = doc.FindMember("ad_seconds");
    if (adTime != doc.MemberEnd()) {
        // IsInt() must come before GetInt(), which needs that type. It also refuses 5.0 and "5".
        if (adTime->value.IsInt() && adTime->value.GetInt() >= 0 && adTime->value.GetInt() <= 120) {
            adSeconds = adTime->value.GetInt();
        } else {
            warnings.push_back("setting \"ad_seconds\" must be 0..120; ignored");
        }
    }
    auto storeDelay = doc.FindMember("store_report_delay");
    if (storeDelay != doc.MemberEnd()) {
        // IsNumber() takes whole numbers and fractions alike, so 2 and 2.5 both pass.
        if (storeDelay->value.IsNumber() && storeDelay->value.GetDouble() >= 0.0 &&
            storeDelay->value.GetDouble() <= 60.0) {
            storeReportDelay = static_cast<float>(storeDelay->value.GetDouble());
        } else {
            warnings.push_back("setting \"store_report_delay\" must be 0..60 seconds; ignored");
        }
    }
    if (readString("store_crash", v)) {
        if (isStoreCrashMode(v)) {
            storeCrash = v;
        } else {
            warnings.push_back(
                "setting \"store_crash\" must be \"\", \"before-report\" or \"after-report\"; "
                "ignored");
        }
    }
    auto delay = doc.FindMember("sign_in_delay");
    if (delay != doc.MemberEnd()) {
        if (delay->value.IsNumber() && delay->value.GetDouble() >= 0.0 &&
            delay->value.GetDouble() <= 60.0) {
            signInDelay = static_cast<float>(delay->value.GetDouble());
        } else {
            warnings.push_back("setting \"sign_in_delay\" must be 0..60 seconds; ignored");
        }
    }
}

bool HostSettings::isStoreCrashMode(const std::string& mode) {
    return mode.empty() || mode == STORE_CRASH_BEFORE_REPORT || mode == STORE_CRASH_AFTER_REPORT;
}

void HostSettings::applyFile(const std::string& dataDir, std::vector<std::string>& warnings) {
    std::string path = dataDir + "/" + FILE_NAME;
    struct stat st {};
    // The file is optional, so a failed stat() passes without a warning and the settings stay as
    // they are.
    if (::stat(path.c_str(), &st) != 0) {
        return;
    }
    // Checked before opening, so a pipe or a huge file is never read into memory.
    if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > MAX_SETTINGS_BYTES) {
        warnings.push_back(path + " is not a settings file of at most 1 MiB; ignored");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that did not open has its fail bit set and is caught here. An empty file opens well
    // and is refused by applyJson() as not being a JSON object.
    if (!in.good() && !in.eof()) {
        warnings.push_back(path + " cannot be read; ignored");
        return;
    }
    std::string content = text.str();
    applyJson(content, warnings);
    // Mode 0644 warns and 0600 does not. The name is looked for in the raw text, and the key is
    // applied either way.
    if ((st.st_mode & (S_IRGRP | S_IROTH)) && content.find("\"cipher_key\"") != std::string::npos) {
        warnings.push_back(path + " holds the cipher key and is readable by other users");
    }
}
