/*
 * Builds a test scene out of pictures computed in code and runs it in a window of its own. The
 * picture functions fill the shared texture cache, the scene builder cuts and arranges those
 * textures, and the runner parses its own arguments, opens the window and hands the scene to the
 * Director. It then either runs until the window closes or steps a fixed number of frames and
 * writes a screenshot or a frame log. The window must be open before the scene is built and must
 * outlive the Director's reset.
 */
#include "DemoScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

constexpr float kWidth = 1136.f;
constexpr float kHeight = 640.f;

// The demo's pictures are drawn here, so it needs no asset files.
template <class Fn>
Texture2D* picture(const std::string& key, int w, int h, Fn fn) {
    // The key alone identifies a picture: on a later call with the same key the cached texture
    // comes back, and `fn` and the size are ignored. Pictures that differ therefore need different
    // keys.
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* t = cache->getTextureForKey(key)) {
        return t;
    }
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = fn(x, y);
            // Rows are packed without padding, four bytes to a pixel: in a picture 96 wide, pixel
            // (2, 1) starts at byte (96 + 2) * 4 = 392. The colour is not multiplied by alpha, as
            // the image call below expects.
            std::uint8_t* p = px.data() + (y * w + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return cache->addImage(Image::createFromStraightRgba(w, h, px.data()), key);
}

// Limits the value before the cast, since converting a float outside the byte range is undefined.
// A red of 255 under a light of 1.2 comes to 306 and is stored as 255.
std::uint8_t clampByte(float v) {
    return static_cast<std::uint8_t>(std::fmax(0.f, std::fmin(255.f, v)));
}

// A sheet of four 48 x 48 gems.
Texture2D* gemSheet() {
    return picture("demo/gems", 96, 96, [](int x, int y) {
        // Cells are numbered by row and then column: pixel (50, 10) is in cell 1 and pixel (10,
        // 50) in cell 2.
        int cell = (y / 48) * 2 + x / 48;
        // The half pixel measures from pixel centres, so a cell runs evenly from -23.5 to 23.5 and
        // the gem comes out symmetric.
        float cx = x % 48 + 0.5f - 24.f, cy = y % 48 + 0.5f - 24.f;
        // The sum of the two distances, instead of the straight-line one, makes the outline a
        // diamond. Alpha is full up to 20, fades over one pixel and is zero from 21, which keeps
        // the gem clear of its neighbours in the sheet.
        float d = std::fabs(cx) + std::fabs(cy);
        float a = std::fmin(1.f, std::fmax(0.f, 21.f - d));
        const Color3B tones[4] = {{255, 90, 90}, {90, 200, 255}, {255, 210, 70}, {150, 255, 120}};
        // Brightness falls along the diagonal, from about 1.55 at the low corner side of the
        // diamond to 0.85 at the opposite one.
        float light = 1.2f - (cx + cy) / 60.f;
        Color3B t = tones[cell];
        return Color4B{clampByte(t.r * light), clampByte(t.g * light), clampByte(t.b * light),
                       clampByte(a * 255.f)};
    });
}

Texture2D* panelPicture() {
    return picture("demo/panel", 48, 48, [](int x, int y) {
        // Distance outside a central core reaching 12 pixels from the middle; it is zero inside,
        // so the shape is a square with corners of radius 12. Pixel (0, 24) gives 11.5 and lands
        // in the border, while pixel (0, 0) gives about 16.3 and is transparent. The curves stay
        // in the outer 12 pixels, outside the middle band from 16 to 32 that the nine-slice
        // stretches.
        float dx = std::fmax(0.f, std::fabs(x + 0.5f - 24.f) - 12.f);
        float dy = std::fmax(0.f, std::fabs(y + 0.5f - 24.f) - 12.f);
        float d = std::hypot(dx, dy);
        if (d > 12.f) {
            return Color4B{0, 0, 0, 0};
        }
        if (d > 9.f) {
            return Color4B{250, 220, 160, 255};
        }
        return Color4B{120, 70, 40, 235};
    });
}

Texture2D* photoPicture() {
    return picture("demo/photo", 160, 160, [](int x, int y) {
        float sky = static_cast<float>(y) / 160.f;
        // The hill's edge is a wave between rows 80 and 120, below the sun, which ends at row 63.
        bool hill = y > 100 + 20 * std::sin(x / 18.f);
        bool sun = std::hypot(x - 110.f, y - 45.f) < 18.f;
        if (sun) {
            return Color4B{255, 230, 120, 255};
        }
        if (hill) {
            return Color4B{40, clampByte(140 + x / 4.f), 60, 255};
        }
        return Color4B{clampByte(90 + 100 * sky), clampByte(150 + 60 * sky), 255, 255};
    });
}

// Makes either the solid disc used as a stencil or the ring laid over it, each under its own cache
// key. The disc has a hard edge at radius 72; the ring is strongest at 75 and fades out at 70 and
// 80, so it covers that edge.
Texture2D* ringPicture(bool filled) {
    return picture(filled ? "demo/disc" : "demo/ring", 160, 160, [filled](int x, int y) {
        float d = std::hypot(x + 0.5f - 80.f, y + 0.5f - 80.f);
        if (filled) {
            return d < 72.f ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
        }
        float a = std::fmax(0.f, 1.f - std::fabs(d - 75.f) / 5.f);
        return Color4B{255, 200, 80, clampByte(a * 255.f)};
    });
}

// The result is null when the label cannot be made, and callers test for that and leave the text
// out.
RefPtr<Label> title(const std::string& text, float size) {
    auto label = Label::createWithSystemFont(text, "DejaVu Sans", size);
    if (label) {
        label->setTextColor(Color4B{255, 240, 200, 255});
        label->enableOutline(Color4B{90, 40, 20, 255}, 3);
        label->enableShadow(Color4B{0, 0, 0, 160}, Size{3, -3}, 2);
    }
    return label;
}

}  // namespace

// Children are added from back to front, so a later one at the same place is drawn over an earlier
// one. Positions are in the 1136 x 640 design size, with y going up.
RefPtr<Scene> DemoScene::create() {
    auto scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{30, 40, 70, 255}, kWidth, kHeight));

    // Sprites from one sheet, turning.
    Texture2D* gems = gemSheet();
    auto spinner = Node::create();
    for (int i = 0; i < 12; ++i) {
        // The column comes from i % 2 and the row from i / 2 % 2, so the gems go through the four
        // cells in order and start over at i = 4.
        auto frame = SpriteFrame::createWithTexture(
            gems, Rect{static_cast<float>(i % 2 * 48), static_cast<float>(i / 2 % 2 * 48), 48, 48});
        auto gem = Sprite::createWithSpriteFrame(frame);
        gem->setPosition(50.f + static_cast<float>(i) * 42.f, 590.f);
        // Opacity runs from 140 to 239 over the twelve gems. With more of them it would pass 255
        // at i = 13 and wrap in the cast.
        gem->setOpacity(static_cast<std::uint8_t>(140 + i * 9));
        gem->setRotation(static_cast<float>(i) * 20.f);
        gem->setScale(0.8f + 0.04f * static_cast<float>(i));
        spinner->addChild(gem);
    }
    spinner->schedule(
        [raw = spinner.get()](float dt) {
            for (Node* n : raw->getChildren()) {
                // Scaling by dt makes the speed independent of the frame rate: 90 degrees a
                // second, or 1.5 degrees in a step of 1/60.
                n->setRotation(n->getRotation() + 90.f * dt);
            }
        },
        0.f, "spin");
    scene->addChild(spinner);

    // A nine-slice panel with Latin and Korean text, outlined and shadowed.
    auto panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(panelPicture(), Rect{0, 0, 48, 48}), Rect{16, 16, 16, 16});
    panel->setPreferredSize({470, 230});
    panel->setPosition(285, 400);
    scene->addChild(panel);
    if (auto latin = title("GlimmerGallery", 44)) {
        latin->setPosition(285, 460);
        scene->addChild(latin);
    }
    if (auto korean = title("안녕하세요, 갤러리!", 40)) {
        korean->setPosition(285, 385);
        scene->addChild(korean);
    }
    if (auto small = Label::createWithSystemFont("Find the five differences", "DejaVu Sans", 22)) {
        small->setTextColor(Color4B{255, 255, 255, 255});
        small->setPosition(285, 320);
        scene->addChild(small);
    }

    // A photo clipped to a disc, inside a ring.
    auto clip = ClippingNode::create(Sprite::createWithTexture(ringPicture(true)));
    // The disc's pixels have an alpha of either 0 or 255, so a small threshold separates them and
    // the photo's corners are cut away.
    clip->setAlphaThreshold(0.05f);
    auto photo = Sprite::createWithTexture(photoPicture());
    clip->addChild(photo);
    clip->setPosition(150, 150);
    scene->addChild(clip);
    auto ring = Sprite::createWithTexture(ringPicture(false));
    ring->setPosition(150, 150);
    scene->addChild(ring);

    // A pie-slice stencil like a cool-down overlay.
    auto sector = DrawNode::create();
    // The centre comes first, followed by 61 points on the arc. The sector spans 4.2 radians, more
    // than half a turn, so it is not convex; triangles fanned from the centre still cover exactly
    // the sector.
    std::vector<Vec2> pts{{0, 0}};
    for (int i = 0; i <= 60; ++i) {
        float a = 4.2f * static_cast<float>(i) / 60.f;
        // The negated sine makes the arc run clockwise, from (50, 0) down and around to about
        // (-24.5, 43.6).
        pts.push_back({50.f * std::cos(a), -50.f * std::sin(a)});
    }
    sector->drawSolidPoly(pts.data(), static_cast<unsigned>(pts.size()), Color4F{0, 0, 0, 1});
    auto cooldown = ClippingNode::create(sector);
    cooldown->addChild(LayerColor::create(Color4B{0, 0, 0, 150}, 100, 100));
    // Shifts the 100 x 100 shade by half its size, so it is centred on the sector's origin and
    // spans its radius of 50.
    cooldown->getChildren().front()->setPosition(-50, -50);
    auto button =
        Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(gems, Rect{48, 48, 48, 48}));
    button->setScale(2.f);
    button->setPosition(390, 150);
    scene->addChild(button);
    cooldown->setPosition(390, 150);
    scene->addChild(cooldown);

    // A scrolling list.
    auto list = ScrollView::create();
    list->setContentSize({300, 360});
    // The inner height must equal the rows times their pitch, 20 * 50 = 1000, because the row
    // positions below count down from 1000.
    list->setInnerContainerSize({300, 20 * 50});
    list->setBounceEnabled(true);
    list->setPosition(560, 240);
    for (int i = 0; i < 20; ++i) {
        auto row = LayerColor::create(
            i % 2 ? Color4B{70, 90, 140, 255} : Color4B{90, 110, 170, 255}, 300, 48);
        // With y going up, the first row sits at 950 and the last at 0. Rows are 48 high on a
        // pitch of 50, which leaves a gap of 2.
        row->setPosition(0, 1000.f - 50.f * static_cast<float>(i + 1));
        if (auto text = Label::createWithSystemFont("Stage " + std::to_string(i + 1) + "  ★★★",
                                                    "DejaVu Sans", 22)) {
            text->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
            text->setPosition(16, 24);
            row->addChild(text);
        }
        list->addChild(row);
    }
    list->jumpToPercentVertical(10.f);
    scene->addChild(list);
    if (auto caption = Label::createWithSystemFont("Leaderboard", "DejaVu Sans", 26)) {
        caption->setPosition(710, 620);
        scene->addChild(caption);
    }

    // A text box.
    auto boxBackground = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(panelPicture(), Rect{0, 0, 48, 48}), Rect{16, 16, 16, 16});
    auto box = EditBox::create({360, 60}, boxBackground);
    box->setFont("DejaVu Sans", 28);
    box->setFontColor(Color3B{255, 235, 200});
    box->setPlaceHolder("Your nickname");
    box->setMaxLength(20);
    box->setTextHorizontalAlignment(TextHAlignment::CENTER);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setPosition(710, 150);
    box->setText("Player 1");
    scene->addChild(box);

    // Render-texture badge, shown flipped back upright.
    auto badge = RenderTexture::create(200, 80);
    if (auto text = title("STAGE 3/5", 30)) {
        text->setPosition(100, 40);
        badge->beginWithClear(0, 0, 0, 0);
        // The label is drawn into the badge between begin and end and is not added to the scene,
        // so it is not needed afterwards.
        badge->drawNode(text);
        badge->end();
    }
    badge->setPosition(1010, 560);
    scene->addChild(badge);
    return scene;
}

// An empty result means the demo was not asked for, which the caller can tell from an exit code of
// 0. Arguments it does not know are skipped, and a flag whose value is missing at the end of the
// line is ignored.
std::optional<int> DemoScene::runIfRequested(const std::vector<std::string>& args) {
    bool demo = false;
    std::string shot;
    int frames = 30;
    std::string frameLog;
    bool renderThread = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--demo") {
            demo = true;
        } else if (args[i] == "--screenshot" && i + 1 < args.size()) {
            shot = args[++i];
        } else if (args[i] == "--frames" && i + 1 < args.size()) {
            // Text that is not a number reads as 0 and is raised to 1, so at least one frame is
            // run.
            frames = std::max(1, std::atoi(args[++i].c_str()));
        } else if (args[i] == "--no-render-thread") {
            renderThread = false;
        } else if (args[i] == "--frame-log" && i + 1 < args.size()) {
            frameLog = args[++i];
        }
    }
    if (!demo) {
        return std::nullopt;
    }
    int rc = 0;
    {
        SdlWindow window;
        window.setRenderThread(renderThread);
        if (!window.open("GlimmerGallery drawing demo", static_cast<int>(kWidth),
                         static_cast<int>(kHeight))) {
            std::fprintf(stderr, "glimmergallery: cannot open the window: %s\n",
                         window.getError().c_str());
            return 1;
        }
        window.setFrameLog(frameLog);
        Director* director = Director::getInstance();
        director->getOpenGLView()->setDesignResolutionSize(kWidth, kHeight,
                                                           ResolutionPolicy::SHOW_ALL);
        director->runWithScene(create());
        // Without an output file the window runs until it is closed, and --frames has no effect.
        if (shot.empty() && frameLog.empty()) {
            window.run();
        } else {
            director->setFixedDeltaTime(1.f / 60.f);
            // Runs all frames but the last, which follows below because a screenshot has to be
            // requested before the frame it captures. For 30 frames that is 29 here and one after.
            // The loop stops early when runFrame reports false.
            for (int i = 0; i < frames - 1 && window.runFrame(); ++i) {
            }
            if (!shot.empty()) {
                window.requestScreenshot(shot);
            }
            window.runFrame();
            if (!shot.empty() && !window.lastScreenshotSucceeded()) {
                std::fprintf(stderr, "glimmergallery: cannot write %s\n", shot.c_str());
                rc = 1;
            }
            // The log is written even when the screenshot failed; either failure makes the exit
            // code 1.
            if (!window.writeFrameLog()) {
                std::fprintf(stderr, "glimmergallery: cannot write %s\n", frameLog.c_str());
                rc = 1;
            }
        }
        Director::reset();
    }
    return rc;
}
