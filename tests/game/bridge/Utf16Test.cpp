/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, for well-formed text and for
 * broken input, which is repaired and not rejected.
 */
#include "bridge/Utf16.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf16Test, RoundTripsEveryPlane) {
    // The last text is built with its length of 6, because the plain constructor would stop at the
    // embedded zero byte.
    for (const std::string& text : {std::string(""), std::string("plain"),
                                    std::string("Zo\xc3\xab"),                // 2 bytes
                                    std::string("\xe4\xb8\x96\xe7\x95\x8c"),  // 3 bytes
                                    std::string("\xf0\x9f\x8e\xa8 art"),      // 4 bytes
                                    std::string("nul\0in", 6)}) {
        EXPECT_EQ(Utf16::toUtf8(Utf16::fromUtf8(text)), text);
    }
    // A round trip alone could hide matching mistakes in both directions, so the UTF-16 form is
    // checked too: U+1F3A8 becomes the pair D83C DFA8.
    EXPECT_EQ(Utf16::fromUtf8("\xf0\x9f\x8e\xa8"), std::u16string(u"\U0001F3A8"));
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        std::string utf8;
        std::string cleaned;
    };
    // One replacement stands for each bad byte, not for each bad sequence: E4 B8 x gives two of
    // them and keeps the x.
    for (const Case& c : std::vector<Case>{
             {"\xff", fffd},                                   // never a UTF-8 byte
             {"a\xc3", "a" + fffd},                            // cut short
             {"\xc0\xaf", fffd + fffd},                        // overlong
             {"\xed\xa0\x80", fffd + fffd + fffd},             // an encoded surrogate
             {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
             {"\xe4\xb8x", fffd + fffd + "x"},
         }) {
        EXPECT_EQ(Utf16::toUtf8(Utf16::fromUtf8(c.utf8)), c.cleaned);
    }
    // Lone surrogates from the host side.
    EXPECT_EQ(Utf16::toUtf8(std::u16string{char16_t(0xD800), u'a'}), fffd + "a");
    EXPECT_EQ(Utf16::toUtf8(std::u16string{char16_t(0xDC00)}), fffd);
}

}  // namespace
