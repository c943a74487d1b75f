#pragma once

#include <string>
#include <variant>

// One argument or result crossing to the host: nothing, a yes/no, a 32-bit integer or UTF-8
// text.
using HostValue = std::variant<std::monostate, bool, int, std::string>;
