#pragma once

#include "engine/render/GLProgram.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A node that draws geometry of its own, with a shader program (the standard
// position-texture-colour one unless set) and a blend function (premultiplied alpha).
class DrawableNode : public Node {
  public:
    std::string getClassName() const override { return "DrawableNode"; }

    // Null puts the standard program back.
    void setGLProgram(GLProgram* program) { _program = program; }
    GLProgram* getGLProgram() const;
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

  protected:
    DrawState drawState(Texture2D* texture) const { return {texture, _program.get(), _blend}; }
    Color4B vertexColor() const {
        return premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    }

  private:
    RefPtr<GLProgram> _program;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
