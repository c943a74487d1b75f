#pragma once

#include <string>

// What a popup hands its opener's callback when it closes; each popup says what the fields
// mean. A popup that closes without setting it hands all zeros and an empty text.
struct Result {
    int value = 0;
    int extra = 0;
    bool flag = false;
    std::string text;
};
