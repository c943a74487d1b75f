// The persisted key-value store reading whatever file it finds, then writing it back.
#include "FuzzSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder scratch("store");
    scratch.write(engine::UserDefault::FILE_NAME,
                  std::string(reinterpret_cast<const char*>(data), size));
    engine::FileUtils::getInstance()->setWritablePath(scratch.path().string() + "/");
    // Drops a store left by an earlier run, so the one fetched next is made after the writable
    // path has changed.
    engine::UserDefault::destroyInstance();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->getBoolForKey("glimmergallery_sound");
    store->getIntegerForKey("stage_interstitial");
    store->getFloatForKey("x");
    store->getStringForKey("payment_info");
    // Set after the reads, so they see the file's values.
    store->setIntegerForKey("stage_interstitial", 1);
    store->flush();
    // Destroyed while the scratch folder still exists; that goes when the function returns.
    engine::UserDefault::destroyInstance();
    return 0;
}
