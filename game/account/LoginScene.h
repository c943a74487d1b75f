#pragma once

#include "ui/BaseLayer.h"

// The title screen (scene type 2). For now an empty layer; the login screen itself replaces
// it.
class LoginScene : public BaseLayer {
  public:
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<LoginScene> create();
    std::string getClassName() const override { return "LoginScene"; }

    LoginScene() = default;
};
