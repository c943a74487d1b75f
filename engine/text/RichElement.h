#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One piece of a RichText: a run of text with its own style, or a line break.
class RichElement : public Ref {
  public:
    enum class Type { TEXT, NEWLINE };

    Type getType() const { return _type; }
    int getTag() const { return _tag; }
    const Color3B& getColor() const { return _color; }
    std::uint8_t getOpacity() const { return _opacity; }

  protected:
    RichElement(Type type, int tag, const Color3B& color, std::uint8_t opacity)
        : _type(type), _tag(tag), _color(color), _opacity(opacity) {}

  private:
    Type _type;
    int _tag;
    Color3B _color;
    std::uint8_t _opacity;
};

}  // namespace engine
