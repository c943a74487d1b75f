#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GpuFixture.h"

namespace engine::test {

// The drawing tests again, in a child process whose window asks for a GLES 3.0 context: the
// shaders and calls must work there as well as on desktop GL 3.3 core.
TEST(GlesProfileTest, DrawingTestsPassOnGles3) {
    if (std::getenv("GG_GL_PROFILE")) {
        GTEST_SKIP() << "already the child";
    }
    EXPECT_EQ(rerunSelf("GG_GL_PROFILE=es",
                        "SpriteDrawTest.*:Cases/ClippingTest.*:Devices/RenderTextureTest.*:"
                        "BatchingTest.*:Poses/PixelProbeTest.*:GpuTest.NineSlice*"),
              0);
}

TEST_F(GpuTest, ReportsWhichProfileItRuns) {
    const char* profile = std::getenv("GG_GL_PROFILE");
    bool wantEs = profile && std::string(profile) == "es";
    EXPECT_EQ(window()->isGles(), wantEs);
}

}  // namespace engine::test
