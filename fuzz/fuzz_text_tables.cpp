// The text and style tables as the language manager loads them, then lookups of texts and
// styles.
#include "FuzzSupport.h"
#include "engine/platform/FileUtils.h"
#include "text/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    fuzz::ScratchFolder scratch("text");
    // The input becomes the English texts, the styles, or both.
    const std::string empty = "{}";
    scratch.write("fonts/en.json", (input.choice & 1) != 0 ? input.rest : empty);
    scratch.write("fonts/fontstyle.json", (input.choice & 2) != 0 ? input.rest : empty);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({scratch.path().string() + "/"});
    files->setWritablePath(scratch.path().string() + "/");
    LanguageManager* texts = LanguageManager::getInstace();
    texts->init("en");
    texts->getText("popup_title_timeover");
    texts->getItemText();
    texts->getEpisodeName(1 + input.choice % 24);
    texts->getFontStyle("popup_sans_002", 20);
    texts->getFontStyle("btn_sans_001", 0);
    return 0;
}
