#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bridge/HostValue.h"

// A host method's type descriptor, such as "(Ljava/lang/String;I)V", reduced to the kinds the
// bridge can pass: void (results only), boolean, int and string.
class HostSignature {
  public:
    enum class Kind { VOID, BOOL, INT, STRING };

    // Empty when the descriptor is malformed or uses a type the bridge does not pass.
    static std::optional<HostSignature> parse(const std::string& descriptor);

    const std::vector<Kind>& getArguments() const { return _arguments; }
    Kind getResult() const { return _result; }
    // Whether the values fit the argument list exactly, kind for kind.
    bool accepts(const std::vector<HostValue>& args) const;
    // Whether a value is what the result kind promises (monostate for void).
    bool isResult(const HostValue& value) const;

  private:
    std::vector<Kind> _arguments;
    Kind _result = Kind::VOID;
};
