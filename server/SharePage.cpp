/*
 * Builds the HTML page behind a shared link as one string, without reading any database. render
 * picks a title and a picture address by kind, URL-encodes the values that go into the address,
 * and then HTML-escapes the finished texts through escapeHtml before placing them in the markup.
 */
#include "server/SharePage.h"

#include "protocol/UrlCoding.h"
#include "server/CommandContext.h"

namespace server {

// Covers both quote characters, so the result fits in attributes as well as in text. It goes over
// the input once, so an added "&" is not escaped again; calling it twice on a text would turn
// "&lt;" into "&amp;lt;".
std::string SharePage::escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string SharePage::render(Kind kind, std::string_view number, std::string_view locale,
                              std::string_view version, std::string_view contentBase) {
    // The encoded form is for the address only; titles use the raw number, which is escaped later.
    const std::string n = protocol::UrlCoding::encode(number);
    // An empty version becomes "1", so the address always carries a value after "?v=".
    const std::string v = protocol::UrlCoding::encode(version.empty() ? "1" : version);
    std::string title;
    std::string image(contentBase);
    switch (kind) {
        case Kind::StageClear: {
            // One of the five pictures of a stage, the same one for the same stage.
            const auto stage = CommandContext::parseNumber(number).value_or(0);
            // Stage 12 gives 12 % 5 + 1 = 3, and -12 gives 3 too. A number that does not parse
            // counts as 0 and gets picture 1, though its own encoded text still goes into the file
            // name.
            const long long variant = (stage < 0 ? -stage : stage) % 5 + 1;
            title = "Stage " + std::string(number) + " cleared in GlimmerGallery!";
            image += "images/posting/stage/" + n + "_" + std::to_string(variant) + ".png?v=" + v;
            break;
        }
        case Kind::LandmarkAchieved:
            title = "Landmark " + std::string(number) + " built in GlimmerGallery!";
            image += "images/posting/landmark/" + n + ".png?v=" + v;
            break;
        case Kind::EpisodeDeparture:
            title = "Off to the next city in GlimmerGallery!";
            image += "images/posting/episode/episode_" + n + ".png?v=" + v;
            break;
    }
    // Escaping happens after the title and address are complete, so the number and contentBase are
    // covered too. Use t and img below, not title and image.
    const std::string t = escapeHtml(title);
    const std::string img = escapeHtml(image);
    std::string page;
    // The locale comes from the query and sits inside an attribute, so it is escaped as well; an
    // empty one becomes "en".
    page += "<!DOCTYPE html>\n<html lang=\"" + escapeHtml(locale.empty() ? "en" : locale) +
            "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + t + "</title>\n";
    page += "<meta property=\"og:type\" content=\"website\">\n";
    page += "<meta property=\"og:title\" content=\"" + t + "\">\n";
    page +=
        "<meta property=\"og:description\" content=\"Spot the differences, race other "
        "players and travel the world.\">\n";
    page += "<meta property=\"og:image\" content=\"" + img + "\">\n";
    page += "</head>\n<body>\n<h1>" + t + "</h1>\n<img src=\"" + img + "\" alt=\"\">\n";
    page += "</body>\n</html>\n";
    return page;
}

}  // namespace server
