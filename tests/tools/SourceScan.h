/*
 * Gathers the resource names that source code mentions and decides whether a set of known names
 * covers them. scanTree reads each C++ file below a folder and merges what scanText finds;
 * scanText sorts string literals into assets, texts and styles by their spelling alone. provided
 * then tests one literal against a set, going through formatPattern when it holds a percent sign.
 * No code is parsed, so literals in comments count too, and a name joined at run time is seen only
 * as its pieces.
 */
#pragma once

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace assetkit::testing {

// What the game's code asks for, found in its string literals.
struct Wanted {
    std::string literal;
    std::string where;
};

struct Requests {
    std::vector<Wanted> assets, texts, styles;
};

inline Requests scanText(const std::string& source, const std::string& where) {
    // A backslash is consumed together with the character after it, so an escaped quote does not
    // end the literal. The captured text keeps its escapes.
    static const std::regex literal("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    static const std::regex asset("^(images|sound|fonts|json)/.*");
    // The last part admits a percent sign so that formats such as episode_title_%03d count as text
    // codes.
    static const std::regex text(
        "^(popup_(title|msg|txt|button)|common_(button|txt)|tutorial_msg|episode_title|item_txt|"
        "posting_(msg|title))_[A-Za-z0-9_%]+$");
    static const std::regex style("^(popup|btn|ui)_(sans|arial|grobold)_[0-9]{3}$");
    Requests r;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal);
         it != std::sregex_iterator(); ++it) {
        std::string s = (*it)[1].str();
        if (std::regex_match(s, asset)) {
            r.assets.push_back({s, where});
        } else if (std::regex_match(s, text)) {
            r.texts.push_back({s, where});
        } else if (std::regex_match(s, style)) {
            r.styles.push_back({s, where});
        }
    }
    return r;
}

inline Requests scanTree(const std::filesystem::path& root) {
    Requests all;
    // The directory iterator would throw on a folder that does not exist; this returns empty lists
    // instead.
    if (!std::filesystem::exists(root)) {
        return all;
    }
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp")) {
            continue;
        }
        Requests r = scanText(readFile(e.path()), e.path().string());
        all.assets.insert(all.assets.end(), r.assets.begin(), r.assets.end());
        all.texts.insert(all.texts.end(), r.texts.begin(), r.texts.end());
        all.styles.insert(all.styles.end(), r.styles.begin(), r.styles.end());
    }
    return all;
}

// A printf format as a pattern over the names it can produce.
inline std::regex formatPattern(const std::string& fmt) {
    // For example, images/landmark/%d.png becomes images/landmark/[0-9]+\.png, which matches
    // images/landmark/0001.png.
    std::string re;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c == '%') {
            size_t j = i + 1;
            // Skips flags, width and precision, so for %03d it stops at the d. The width is
            // dropped: the pattern takes a run of digits of any length.
            while (j < fmt.size() &&
                   std::string("-+ #0123456789.").find(fmt[j]) != std::string::npos) {
                ++j;
            }
            if (j < fmt.size()) {
                re += fmt[j] == 's' ? ".*" : "[0-9]+";
                // Leaves i on the conversion letter, and the loop's own increment steps past it.
                i = j;
                continue;
            }
        }
        // A percent sign at the very end has no conversion letter and arrives here to be copied as
        // it is.
        if (std::string(".^$|()[]{}*+?\\").find(c) != std::string::npos) {
            re += '\\';
        }
        re += c;
    }
    return std::regex(re);
}

// Whether a requested name is provided: exactly, as a printf pattern, or as a prefix or folder.
inline bool provided(const std::string& want, const std::set<std::string>& names, bool prefixes) {
    if (names.count(want)) {
        return true;
    }
    if (want.find('%') != std::string::npos) {
        std::regex p = formatPattern(want);
        for (const std::string& n : names) {
            if (std::regex_match(n, p)) {
                return true;
            }
        }
        // A format is settled by its pattern alone and does not go on to the prefix rule.
        return false;
    }
    // A dot is taken as a sign of a complete file name. So images/common/flag/ is met by any name
    // beneath it, while a misspelt .png name has to match exactly.
    if (prefixes && want.find('.') == std::string::npos) {
        for (const std::string& n : names) {
            if (n.rfind(want, 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace assetkit::testing
