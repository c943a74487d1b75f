#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

// The JSON object a command answers with. Keys are set once; setting a key again replaces it.
class Answer {
  public:
    using Allocator = rapidjson::Document::AllocatorType;

    Answer();

    Answer& set(std::string_view key, int value);
    Answer& set(std::string_view key, std::int64_t value);
    Answer& set(std::string_view key, std::string_view value);
    Answer& set(std::string_view key, const char* value) {
        return set(key, std::string_view(value));
    }
    Answer& set(std::string_view key, const std::string& value) {
        return set(key, std::string_view(value));
    }
    Answer& set(std::string_view key, rapidjson::Value&& value);
    bool has(std::string_view key) const;
    int intAt(std::string_view key, int fallback = 0) const;

    Allocator& allocator() { return _doc.GetAllocator(); }
    rapidjson::Value text(std::string_view value) {
        return rapidjson::Value(value.data(), static_cast<rapidjson::SizeType>(value.size()),
                                allocator());
    }

    std::string toJson() const;
    // Replaces the content with a stored answer; false when it is not a JSON object.
    bool loadJson(std::string_view json);

  private:
    rapidjson::Document _doc;
};

}  // namespace server
