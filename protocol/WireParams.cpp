/*
 * Keeps a request's parameters as an ordered list of text pairs and converts that list from and to
 * flat JSON. Order and repeated names survive both directions, because lookups depend on them: get
 * searches from the back, before cuts from the front. Lookups are linear scans.
 */
#include "protocol/WireParams.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace protocol {

std::optional<WireParams> WireParams::parse(std::string_view json) {
    rapidjson::Document doc;
    // Iterative parsing keeps deeply nested input from exhausting the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        return std::nullopt;
    }
    // The count includes repeated names, and is checked before any member is copied.
    if (doc.MemberCount() > kMaxMembers) {
        return std::nullopt;
    }
    WireParams params;
    for (const auto& member : doc.GetObject()) {
        // A nested value would have to be walked (recursively, by the writer) to be kept.
        if (!member.value.IsString()) {
            return std::nullopt;
        }
        // Adds rather than replaces, so a repeated name stays as a separate member.
        params.add(std::string(member.name.GetString(), member.name.GetStringLength()),
                   std::string(member.value.GetString(), member.value.GetStringLength()));
    }
    return params;
}

void WireParams::add(std::string name, std::string value) {
    _members.emplace_back(std::move(name), std::move(value));
}

bool WireParams::has(std::string_view name) const {
    return count(name) > 0;
}

std::size_t WireParams::count(std::string_view name) const {
    std::size_t n = 0;
    for (const Member& m : _members) {
        if (m.first == name) {
            ++n;
        }
    }
    return n;
}

std::string WireParams::get(std::string_view name, std::string_view fallback) const {
    // Searching backwards finds the latest copy: with a=1, b=2, a=3, "a" gives 3.
    for (auto it = _members.rbegin(); it != _members.rend(); ++it) {
        if (it->first == name) {
            return it->second;
        }
    }
    return std::string(fallback);
}

// Cuts at the first copy of the name, unlike get: with a=1, b=2, a=3, before "b" leaves only a=1,
// and before "a" leaves nothing.
WireParams WireParams::before(std::string_view name) const {
    WireParams out;
    for (const Member& m : _members) {
        if (m.first == name) {
            break;
        }
        out._members.push_back(m);
    }
    return out;
}

std::string WireParams::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const Member& m : _members) {
        // The writer does not check for repeated names, so each copy is written out in its place.
        writer.Key(m.first.data(), static_cast<rapidjson::SizeType>(m.first.size()));
        writer.String(m.second.data(), static_cast<rapidjson::SizeType>(m.second.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace protocol
