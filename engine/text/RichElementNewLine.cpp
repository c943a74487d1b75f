/*
 * Hands out line breaks as RefPtrs made with makeRef; the constructor in the header does the rest.
 */
#include "engine/text/RichElementNewLine.h"

namespace engine {

RefPtr<RichElementNewLine> RichElementNewLine::create(int tag, const Color3B& color,
                                                      std::uint8_t opacity) {
    return makeRef<RichElementNewLine>(tag, color, opacity);
}

}  // namespace engine
