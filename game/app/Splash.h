#pragma once

#include "ui/BaseLayer.h"

// The first scene: background, logo and a looping loading animation until the game-services
// sign-in has reported, success or not.
class Splash : public BaseLayer {
  public:
    static constexpr int TAG_BACKGROUND = 0;
    static constexpr int TAG_LOGO = 1;
    static constexpr int TAG_LOADING = 2;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<Splash> create();
    bool init() override;
    std::string getClassName() const override { return "Splash"; }

    void onEnter() override;
    void onResize() override;
    void onLoginComplete();

    Splash() = default;

  private:
    bool _listening = false;
};
