/*
 * Builds a command's answer as a RapidJSON object that owns its keys and texts through its own
 * allocator. The typed setters all end in the one taking a Value, which replaces or appends.
 */
#include "server/Answer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {

Answer::Answer() {
    _doc.SetObject();
}

Answer& Answer::set(std::string_view key, rapidjson::Value&& value) {
    // StringRef borrows the key without copying, which is enough for a lookup.
    auto it = _doc.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    if (it != _doc.MemberEnd()) {
        it->value = std::move(value);
        return *this;
    }
    // The key is copied because the view may not outlive the call. The value is moved in, so any
    // text it holds must come from allocator() or outlive the answer.
    _doc.AddMember(text(key), std::move(value), allocator());
    return *this;
}

Answer& Answer::set(std::string_view key, int value) {
    return set(key, rapidjson::Value(value));
}

Answer& Answer::set(std::string_view key, std::int64_t value) {
    return set(key, rapidjson::Value(value));
}

Answer& Answer::set(std::string_view key, std::string_view value) {
    return set(key, text(value));
}

bool Answer::has(std::string_view key) const {
    return _doc.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size()))) !=
           _doc.MemberEnd();
}

int Answer::intAt(std::string_view key, int fallback) const {
    auto it = _doc.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    if (it == _doc.MemberEnd() || !it->value.IsInt()) {
        return fallback;
    }
    return it->value.GetInt();
}

std::string Answer::toJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    _doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool Answer::loadJson(std::string_view json) {
    // Parsing into a separate document leaves the present content untouched on failure.
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        return false;
    }
    // Swap exchanges the allocators along with the values; Values built earlier from the old
    // allocator must not be used afterwards.
    _doc.Swap(doc);
    return true;
}

}  // namespace server
