#pragma once

#include <string>

// Hands an address to the desktop's opener (xdg-open) as one argument, with no shell between.
class UrlOpener {
  public:
    // Only http, https and mailto addresses without white space or control characters.
    static bool isOpenable(const std::string& url);
    // Starts the opener and returns at once; the child is reaped in the background. False
    // when the address is refused or the opener cannot start.
    static bool open(const std::string& url);
};
