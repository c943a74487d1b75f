#pragma once

#include <string>
#include <string_view>

namespace server {

// The pages a shared link opens ("etc/opengraph/..."): a small HTML page whose Open Graph
// tags name the share picture. Every query value is escaped before it enters the page.
class SharePage {
  public:
    enum class Kind { StageClear, LandmarkAchieved, EpisodeDeparture };

    // `number` is the stage, landmark or city of the query; `contentBase` ends with "/".
    static std::string render(Kind kind, std::string_view number, std::string_view locale,
                              std::string_view version, std::string_view contentBase);
    static std::string escapeHtml(std::string_view text);
};

}  // namespace server
