/*
 * Parses a JVM-style method descriptor into argument kinds and a result kind, then checks host
 * values against them. parse reads one type at a time through readType and gives nullopt for
 * anything outside void, bool, int and string. accepts and isResult both rely on fits.
 */
#include "bridge/HostSignature.h"

namespace {

constexpr char STRING_TYPE[] = "Ljava/lang/String;";

// Reads one type at pos and advances past it.
std::optional<HostSignature::Kind> readType(const std::string& d, std::size_t& pos,
                                            bool allowVoid) {
    if (pos >= d.size()) {
        return std::nullopt;
    }
    switch (d[pos]) {
        case 'V':
            // Void is valid only as a result, so "(V)V" is rejected.
            if (!allowVoid) {
                return std::nullopt;
            }
            ++pos;
            return HostSignature::Kind::VOID;
        case 'Z':
            ++pos;
            return HostSignature::Kind::BOOL;
        case 'I':
            ++pos;
            return HostSignature::Kind::INT;
        case 'L':
            if (d.compare(pos, sizeof(STRING_TYPE) - 1, STRING_TYPE) == 0) {
                // sizeof counts the terminating zero, hence the minus one: pos moves on by 18
                // characters.
                pos += sizeof(STRING_TYPE) - 1;
                return HostSignature::Kind::STRING;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Kinds must match exactly, with no conversion: an int does not pass for a bool, and void matches
// only the empty value.
bool fits(HostSignature::Kind kind, const HostValue& v) {
    switch (kind) {
        case HostSignature::Kind::VOID:
            return std::holds_alternative<std::monostate>(v);
        case HostSignature::Kind::BOOL:
            return std::holds_alternative<bool>(v);
        case HostSignature::Kind::INT:
            return std::holds_alternative<int>(v);
        case HostSignature::Kind::STRING:
            return std::holds_alternative<std::string>(v);
    }
    return false;
}

}  // namespace

std::optional<HostSignature> HostSignature::parse(const std::string& d) {
    if (d.empty() || d[0] != '(') {
        return std::nullopt;
    }
    HostSignature sig;
    std::size_t pos = 1;
    while (pos < d.size() && d[pos] != ')') {
        auto kind = readType(d, pos, false);
        if (!kind) {
            return std::nullopt;
        }
        sig._arguments.push_back(*kind);
    }
    // The text ended before a closing parenthesis, as in "(I".
    if (pos >= d.size()) {
        return std::nullopt;
    }
    ++pos;
    auto result = readType(d, pos, true);
    // The result type must end the text. For "(Ljava/lang/String;I)V" pos goes 1, 19, 20, then 21
    // past the parenthesis and 22 after V, which equals the size; "()VI" fails here.
    if (!result || pos != d.size()) {
        return std::nullopt;
    }
    sig._result = *result;
    return sig;
}

bool HostSignature::accepts(const std::vector<HostValue>& args) const {
    if (args.size() != _arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!fits(_arguments[i], args[i])) {
            return false;
        }
    }
    return true;
}

bool HostSignature::isResult(const HostValue& value) const {
    return fits(_result, value);
}
