#include "server/PictureAddress.h"

#include <algorithm>
#include <cctype>

namespace server {

namespace {

bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool PictureAddress::allowed(std::string_view url, const std::vector<std::string>& hosts,
                             std::string_view contentBaseUrl) {
    if (url.empty() || url.size() > kMaxLength) {
        return false;
    }
    for (char c : url) {
        // No spaces, controls or bytes a browser would read another way.
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f ||
            c == '\\') {
            return false;
        }
    }
    if (!contentBaseUrl.empty() && contentBaseUrl.back() == '/' &&
        url.substr(0, contentBaseUrl.size()) == contentBaseUrl) {
        return url.find("..") == std::string_view::npos;
    }
    constexpr std::string_view kScheme = "https://";
    if (!sameText(url.substr(0, kScheme.size()), kScheme)) {
        return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("a@b") or a port would let the text name another place than it shows.
    if (host.find_first_of("@:") != std::string_view::npos) {
        return false;
    }
    return std::any_of(hosts.begin(), hosts.end(),
                       [&](const std::string& h) { return !h.empty() && sameText(host, h); });
}

}  // namespace server
