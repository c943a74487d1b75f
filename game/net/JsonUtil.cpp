/*
 * Reads typed values out of parsed JSON and guards the parsing itself. The getters look a member
 * up through findMember(), check its type and convert it, limiting numbers that do not fit the
 * result type. parse() runs first on raw text: it rejects malformed or too deeply nested input,
 * using depthWithin() for the nesting.
 */
#include "net/JsonUtil.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "text/StringUtil.h"

namespace {

// Out-of-range numbers saturate instead of wrapping, so a hostile answer cannot make a
// count negative or trip undefined conversions.
int clampToInt(double v) {
    // Both limits are handled before the cast, which is undefined for values outside int: 3e9
    // gives INT_MAX, -3e9 gives INT_MIN, and -2.7 is cut to -2.
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(std::trunc(v));
}

int integerValue(const rapidjson::Value& v) {
    if (v.IsInt()) {
        return v.GetInt();
    }
    // IsInt() has already failed here, so the value lies outside int and its sign alone picks the
    // limit: 5000000000 gives INT_MAX.
    if (v.IsInt64()) {
        return v.GetInt64() < 0 ? INT_MIN : INT_MAX;
    }
    return INT_MAX;  // only an unsigned 64-bit value is left
}

}  // namespace

const rapidjson::Value* JsonUtil::findMember(const rapidjson::Value& value,
                                             const std::string& name) {
    if (!value.IsObject()) {
        return nullptr;
    }
    // Refers to the name's characters without copying them, which is fine because the reference is
    // used only during this lookup.
    auto key = rapidjson::StringRef(name.data(), name.size());
    auto it = value.FindMember(key);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

std::string JsonUtil::getStr(const rapidjson::Value& value, const std::string& name,
                             const std::string& fallback) {
    const rapidjson::Value* m = findMember(value, name);
    if (!m || !m->IsString()) {
        return fallback;
    }
    return std::string(m->GetString(), m->GetStringLength());
}

int JsonUtil::getInt(const rapidjson::Value& value, const std::string& name, int fallback) {
    const rapidjson::Value* m = findMember(value, name);
    if (!m) {
        return fallback;
    }
    if (m->IsString()) {
        return StringUtil::getStoI(std::string(m->GetString(), m->GetStringLength()));
    }
    // Doubles must be tested before IsNumber(), which accepts them too, because integerValue()
    // handles integers only.
    if (m->IsDouble()) {
        return clampToInt(m->GetDouble());
    }
    if (m->IsNumber()) {
        return integerValue(*m);
    }
    return fallback;
}

int JsonUtil::getStringToInt(const rapidjson::Value& value, const std::string& name) {
    const rapidjson::Value* m = findMember(value, name);
    if (!m) {
        return 0;
    }
    if (m->IsString()) {
        return StringUtil::getStoI(std::string(m->GetString(), m->GetStringLength()));
    }
    if (m->IsDouble()) {
        return clampToInt(m->GetDouble());
    }
    return 0;
}

double JsonUtil::getDouble(const rapidjson::Value& value, const std::string& name) {
    const rapidjson::Value* m = findMember(value, name);
    return m && m->IsNumber() ? m->GetDouble() : 0.0;
}

float JsonUtil::getFloat(const rapidjson::Value& value, const std::string& name) {
    const rapidjson::Value* m = findMember(value, name);
    if (!m || !m->IsNumber()) {
        return 0.f;
    }
    double v = m->GetDouble();
    // Narrowing a double beyond float's range is undefined, so it is held at the limit: 1e40 gives
    // FLT_MAX.
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) {
        return v < 0 ? -FLT_MAX : FLT_MAX;
    }
    return static_cast<float>(v);
}

bool JsonUtil::depthWithin(const rapidjson::Value& value, int maxDepth) {
    // The value itself is level 1 and only arrays and objects count. [[1]] passes a maxDepth of 2
    // and fails 1; the number at level 3 is ignored.
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        // Copied out before the pop, as the pushes below may reallocate the vector.
        const auto [v, depth] = pending.back();
        pending.pop_back();
        if (!v->IsArray() && !v->IsObject()) {
            continue;
        }
        if (depth > maxDepth) {
            return false;
        }
        if (v->IsArray()) {
            for (const rapidjson::Value& item : v->GetArray()) {
                pending.emplace_back(&item, depth + 1);
            }
        } else {
            for (const auto& member : v->GetObject()) {
                pending.emplace_back(&member.value, depth + 1);
            }
        }
    }
    return true;
}

bool JsonUtil::parse(rapidjson::Document& doc, const std::string& text) {
    // The iterative flag keeps the parser's nesting off the call stack, so deep text can be parsed
    // first and refused by depth afterwards.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError() || !depthWithin(doc)) {
        doc.SetNull();
        return false;
    }
    return true;
}
