#pragma once

// What the application asks of the graphics context before its window exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The application object the host starts and notifies: launch, window-size changes, and the
// moves to the background and back.
class GameApplication {
  public:
    static constexpr float FRAME_INTERVAL = 0.016666668f;
    // The shorter screen side, in design units.
    static constexpr float SHORT_SIDE = 640.f;

    static GLContextAttrs getGLContextAttrs();

    // Start-up, once, after the host has its window (or headless view) and services.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // A new window size in pixels; ignored unless both sides are positive.
    void applicationScreenSizeChanged(int width, int height);

    // Sizes the design resolution so the shorter frame side is 640 units.
    static void resizeFrame();
};
