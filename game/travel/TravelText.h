#pragma once

#include <string>

#include "engine/base/Types.h"

class RichTextBox;

// Texts the travel screens share.
class TravelText {
  public:
    // The text of `code` split at "%s" with the city's name between the pieces in its own
    // colour; with fewer than two pieces the name comes first.
    static void pushWithName(RichTextBox* box, const std::string& code, const std::string& name,
                             const engine::Color3B& nameColour, int fontSize);
    // The colour of the box's own style.
    static engine::Color3B ownColour(const RichTextBox* box);
    // The landmark's name in the player's language, else English, else `fallback`.
    static std::string landmarkName(int landmark, const std::string& fallback);
    // Shares on the social network's dialog when the player is logged in there, else with
    // the device's own share of a text and a picture.
    static void share(const std::string& link, const std::string& messageCode,
                      const std::string& image);
    // "<game server>etc/opengraph/<page>.php?<query>&locale=<language>&v=1".
    static std::string sharePage(const std::string& page, const std::string& query);
};
