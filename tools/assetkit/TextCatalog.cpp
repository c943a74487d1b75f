/*
 * Builds the table of game texts once, on first use, and writes one language of it at a time as a
 * JSON object. The table holds the two static row lists followed by a title for each city, in that
 * order, and the JSON keeps it. A language is an index into kLanguages and into the texts of an
 * entry, so it must be below 8.
 */
#include "assetkit/TextCatalog.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "assetkit/CityCatalog.h"
#include "assetkit/TextRows.h"

namespace assetkit {

namespace {

std::vector<TextEntry> build() {
    std::vector<TextEntry> out;
    for (auto part : {TextRows::buttonsAndMessages(), TextRows::titlesAndTutorials()}) {
        for (const TextRow& r : part) {
            TextEntry e;
            e.code = r.code;
            for (size_t i = 0; i < 8; ++i) {
                e.texts[i] = r.t[i];
            }
            out.push_back(e);
        }
    }
    for (const City& c : CityCatalog::all()) {
        TextEntry e;
        // Pads the number to three digits by keeping the last three characters: 7 gives "007" and
        // 12 gives "0012", cut to "012".
        std::string n = "00" + std::to_string(c.number);
        e.code = "episode_title_" + n.substr(n.size() - 3);
        for (size_t i = 0; i < 8; ++i) {
            e.texts[i] = c.names[i];
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace

const std::vector<TextEntry>& TextCatalog::all() {
    static const std::vector<TextEntry> entries = build();
    return entries;
}

std::string TextCatalog::fileFor(size_t language) {
    std::string code = kLanguages[language];
    return "fonts/" + (code == "ko" ? std::string("kr") : code) + ".json";
}

std::string TextCatalog::json(size_t language) {
    rapidjson::StringBuffer buf;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
    w.SetIndent(' ', 2);
    w.StartObject();
    for (const TextEntry& e : all()) {
        w.Key(e.code.c_str());
        w.String(e.texts[language].c_str());
    }
    w.EndObject();
    return std::string(buf.GetString()) + "\n";
}

}  // namespace assetkit
