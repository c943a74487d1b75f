/*
 * Checks how hex text and packed integers become colours, including short, overlong and malformed
 * text.
 */
#include <gtest/gtest.h>

#include "ui/ColorUtil.h"

namespace {

TEST(ColorUtil, HexTextToColour) {
    struct Case {
        const char* text;
        engine::Color3B colour;
    };
    // Empty text gives white. Otherwise the leading hex digits form one number and its low 24 bits
    // count: "80" is only blue, "12zz" stops at 0x12, and "AABBCCDD" loses AA.
    for (Case c :
         {Case{"", {255, 255, 255}}, Case{"FF8000", {255, 128, 0}}, Case{"5f2b11", {95, 43, 17}},
          Case{"000000", {0, 0, 0}}, Case{"80", {0, 0, 128}}, Case{"12zz", {0, 0, 0x12}},
          Case{"zz", {0, 0, 0}}, Case{"AABBCCDD", {0xBB, 0xCC, 0xDD}}}) {
        EXPECT_EQ(ColorUtil::getHexStrToColor(c.text), c.colour) << c.text;
    }
}

TEST(ColorUtil, PackedIntegersToColour) {
    EXPECT_EQ(ColorUtil::getHexToColor3B(0x5F2B11), engine::Color3B(95, 43, 17));
    // The three-part form drops the top byte, while the four-part form reads it as red and the
    // lowest as alpha.
    EXPECT_EQ(ColorUtil::getHexToColor3B(0xFF123456), engine::Color3B(0x12, 0x34, 0x56));
    EXPECT_EQ(ColorUtil::getHexToColor4B(0x11223344), engine::Color4B(0x11, 0x22, 0x33, 0x44));
}

}  // namespace
