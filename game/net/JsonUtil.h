#pragma once

#include <string>

#include <rapidjson/document.h>

// Lenient typed reads of one member of a JSON object. None of them fails: a missing member,
// a member of the wrong kind or a value that is not an object gives the fallback.
class JsonUtil {
  public:
    // The member's text; any non-string member gives the fallback.
    static std::string getStr(const rapidjson::Value& value, const std::string& name,
                              const std::string& fallback = "");
    // Numbers (floats truncated toward zero) and the leading integer of a text.
    static int getInt(const rapidjson::Value& value, const std::string& name, int fallback = 0);
    // For counts the server sends as text: an integer-typed member gives 0.
    static int getStringToInt(const rapidjson::Value& value, const std::string& name);
    static double getDouble(const rapidjson::Value& value, const std::string& name);
    static float getFloat(const rapidjson::Value& value, const std::string& name);

    // Answers and data files nest a few levels at most; anything deeper than this is refused
    // before code that walks values recursively (copies, writers) can meet it.
    static constexpr int MAX_DEPTH = 32;
    // Whether no array or object in `value` lies deeper than `maxDepth` levels. Iterative.
    static bool depthWithin(const rapidjson::Value& value, int maxDepth = MAX_DEPTH);
    // Parses without recursion; false (and `doc` null) for malformed or too deeply nested
    // text, so nothing that walks values recursively ever meets such input.
    static bool parse(rapidjson::Document& doc, const std::string& text);

    // The member itself, or null when the value is not an object or has no such member.
    static const rapidjson::Value* findMember(const rapidjson::Value& value,
                                              const std::string& name);
};
