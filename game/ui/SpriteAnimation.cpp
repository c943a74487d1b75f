/*
 * Plays a sheet by moving the sprite's texture rectangle from cell to cell. Starting an animation
 * schedules update, which gathers milliseconds, advances the frame and unschedules itself after
 * the last loop. The current frame survives between runs.
 */
#include "ui/SpriteAnimation.h"

#include <algorithm>
#include <climits>

engine::RefPtr<SpriteAnimation> SpriteAnimation::create(engine::Texture2D* texture, int frameWidth,
                                                        int frameHeight, int frameTime,
                                                        int frameCount, bool a, bool b) {
    return engine::createWith(&SpriteAnimation::initWithParams, texture, frameWidth, frameHeight,
                              frameTime, frameCount, a, b);
}

bool SpriteAnimation::initWithParams(engine::Texture2D* texture, int frameWidth_, int frameHeight_,
                                     int frameTime_, int frameCount_, bool, bool) {
    if (!texture || frameWidth_ <= 0 || frameHeight_ <= 0 || !initWithTexture(texture)) {
        return false;
    }
    frameWidth = frameWidth_;
    frameHeight = frameHeight_;
    frameTime = frameTime_;
    // A sheet narrower than one frame (a fallback picture) still shows one frame.
    columns = std::max(1, static_cast<int>(texture->getContentSize().width) / frameWidth);
    // At least one frame, so the range 0..frameCount - 1 in changeFrame is never empty.
    frameCount = std::max(1, frameCount_ == -1 ? columns : frameCount_);
    setCascadeOpacityEnabled(true);
    setContentSize({static_cast<float>(frameWidth), static_cast<float>(frameHeight)});
    showFrame(frame);
    return true;
}

// With 4 columns of 64 x 64 cells, frame 6 is column 2, row 1, so its rectangle starts at (128,
// 64).
void SpriteAnimation::showFrame(int f) {
    setTextureRect({static_cast<float>(frameWidth * (f % columns)),
                    static_cast<float>(frameHeight * (f / columns)), static_cast<float>(frameWidth),
                    static_cast<float>(frameHeight)});
}

void SpriteAnimation::runAnimation(int loops_, bool resetToFirst_, bool hideAtEnd_, int) {
    loops = loops_;
    resetToFirst = resetToFirst_;
    hideAtEnd = hideAtEnd_;
    animating = true;
    scheduleUpdate();
    showFrame(frame);
}

void SpriteAnimation::changeFrame(int n) {
    frame = std::clamp(n, 0, frameCount - 1);
    showFrame(frame);
}

void SpriteAnimation::update(float dt) {
    // Hidden time is not counted, so the animation pauses while invisible.
    if (!isVisible()) {
        return;
    }
    int step = static_cast<int>(std::clamp(dt * 1000.f, 0.f, 1e6f));
    // Tests the room left before adding, so a huge frame time cannot overflow the sum.
    elapsedMs = elapsedMs > INT_MAX - step ? INT_MAX : elapsedMs + step;
    if (elapsedMs <= frameTime) {
        return;
    }
    // The surplus is dropped, so one update advances at most one frame, however long it took.
    elapsedMs = 0;
    ++frame;
    if (frame >= frameCount) {
        frame = 0;
        if (loops != REPEAT_FOREVER) {
            // With loops 2, the first wrap reads 2 and plays on, and the second reads 1 and stops.
            int before = loops--;
            if (before <= 1) {
                // Without the reset the last picture stays up, though the frame is already 0 and
                // the next run starts there.
                if (resetToFirst) {
                    showFrame(0);
                }
                if (hideAtEnd) {
                    setVisible(false);
                }
                animating = false;
                unscheduleUpdate();
                return;
            }
        }
    }
    showFrame(frame);
}
