/*
 * Adds no data to RichElement: the NEWLINE type given to the base is what RichText checks before
 * it starts a new line.
 */
#pragma once

#include "engine/text/RichElement.h"

namespace engine {

// A line break between runs.
class RichElementNewLine : public RichElement {
  public:
    static RefPtr<RichElementNewLine> create(int tag, const Color3B& color = Color3B::WHITE,
                                             std::uint8_t opacity = 255);
    RichElementNewLine(int tag, const Color3B& color, std::uint8_t opacity)
        : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

}  // namespace engine
