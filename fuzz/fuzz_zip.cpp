// The pack extractor over any archive, with small limits so a run stays quick.
#include "FuzzSupport.h"
#include "engine/network/ZipExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder scratch("zip");
    const std::filesystem::path zip =
        scratch.write("pack.zip", std::string(reinterpret_cast<const char*>(data), size));
    engine::ZipLimits limits;
    limits.maxTotalBytes = 1 << 20;
    limits.maxEntries = 64;
    limits.ratioFloor = 1 << 12;
    engine::ZipExtractor::extract(zip, scratch.path() / "out", limits);
    return 0;
}
