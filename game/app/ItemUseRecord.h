#pragma once

#include <string>

// Payload of "item_use".
struct ItemUseRecord {
    // The item kind in decimal ("4" for the hint).
    std::string kind;
    // "1" when the use is free, else "0".
    std::string free;
    // Always false when the hint item raises it.
    bool flag = false;
};
