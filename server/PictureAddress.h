#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// Which photo addresses the server keeps for other players to fetch: https on one of the
// configured picture hosts, or anything under the content server's own base address.
class PictureAddress {
  public:
    static constexpr std::size_t kMaxLength = 512;

    // `hosts` are host names (no scheme, no port), compared without case.
    static bool allowed(std::string_view url, const std::vector<std::string>& hosts,
                        std::string_view contentBaseUrl);
};

}  // namespace server
