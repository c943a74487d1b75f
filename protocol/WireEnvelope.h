#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// How a parameter object and an answer travel: the request body is the form field "params"
// holding the URL-encoded cipher text of the compact JSON; the answer body is the cipher text
// of the answer's JSON.
class WireEnvelope {
  public:
    static constexpr std::string_view kEndpointPath = "api/interface.php";
    static constexpr std::string_view kFormField = "params";

    static std::string requestBody(std::string_view keyText, std::string_view json);
    // The JSON text of a request body; empty when the field is missing or does not decipher.
    static std::optional<std::string> openRequestBody(std::string_view keyText,
                                                      std::string_view body);

    static std::string answerBody(std::string_view keyText, std::string_view json);
    // The JSON text of an answer body; "" when it does not decipher.
    static std::string openAnswerBody(std::string_view keyText, std::string_view body);
};

}  // namespace protocol
