#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace protocol {

// The parameter object of one request: string members in the order they were added. A
// request sent again carries its trailing members a second time, so names may repeat; a
// lookup then takes the last copy, which holds the current value.
class WireParams {
  public:
    using Member = std::pair<std::string, std::string>;

    // Every value on the wire is text, so the object is flat; a request wider than this is
    // refused before anything looks at its members.
    static constexpr std::size_t kMaxMembers = 512;

    // Reads a flat JSON object of string members. Empty when the text is not a JSON object,
    // holds a member that is not a string, or has more than kMaxMembers members.
    static std::optional<WireParams> parse(std::string_view json);

    void add(std::string name, std::string value);

    const std::vector<Member>& members() const { return _members; }
    bool has(std::string_view name) const;
    std::size_t count(std::string_view name) const;
    // The value of the last member called `name`, or `fallback`.
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    // The members before the first one called `name` (all of them when there is none).
    WireParams before(std::string_view name) const;

    // Compact JSON, members in order, UTF-8 passed through unescaped.
    std::string toJson() const;

  private:
    std::vector<Member> _members;
};

}  // namespace protocol
