// A stage definition as the server or the stage tables hand it over, then the draw of each
// step's differences and a find on every one of them.
#include "FuzzSupport.h"
#include "stage/StageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    const bool landmark = (input.choice & 1) != 0;
    const int stage = 1 + (input.choice >> 1) % 20;
    engine::RefPtr<StageInfo> info = StageInfo::create(stage, input.rest, 1, landmark, 0);
    if (info) {
        for (int step = 0; step < 5; ++step) {
            info->onUpdate();
            info->onNextStep();
        }
    }
    return 0;
}
