#include "engine/sdl/SdlWindow.h"

#include <GL/gl.h>
#include <SDL.h>

#include "engine/event/Event.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

SdlWindow::~SdlWindow() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!_window) {
        _error = SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        _error = SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    Director::getInstance()->getOpenGLView()->setFrameSize(
        {static_cast<float>(w), static_cast<float>(h)});
    _lastCounter = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindow::touch(int phase, const Vec2& windowPixels) {
    Director* d = Director::getInstance();
    Vec2 design = d->getOpenGLView()->convertToDesign(windowPixels);
    auto* dispatcher = d->getEventDispatcher();
    if (phase == 0) {
        _touch = makeRef<Touch>();
        _touch->setTouchInfo(0, design);
        dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, _touch);
    } else if (_touch) {
        _touch->setTouchInfo(0, design);
        if (phase == 1) {
            dispatcher->dispatchTouch(EventTouch::EventCode::MOVED, _touch);
        } else {
            RefPtr<Touch> t = std::move(_touch);
            dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, t);
        }
    }
}

void SdlWindow::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                touch(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) {
                touch(1, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                touch(2, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = e.key.keysym.sym;
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK || key == SDLK_BACKSPACE) &&
                !e.key.repeat) {
                EventKeyboard event(KeyCode::KEY_BACK, e.type == SDL_KEYDOWN);
                Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(_window, &w, &h);
                Director::getInstance()->getOpenGLView()->setFrameSize(
                    {static_cast<float>(w), static_cast<float>(h)});
            }
            break;
        default:
            break;
    }
}

bool SdlWindow::runFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handleEvent(e);
    }
    Director* d = Director::getInstance();
    if (_quit || d->isEnded()) {
        return false;
    }
    unsigned long long now = SDL_GetPerformanceCounter();
    float elapsed =
        static_cast<float>(now - _lastCounter) / static_cast<float>(SDL_GetPerformanceFrequency());
    _lastCounter = now;

    const Size& frame = d->getOpenGLView()->getFrameSize();
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    d->mainLoop(elapsed);
    SDL_GL_SwapWindow(_window);
    return !d->isEnded();
}

void SdlWindow::run() {
    Director* d = Director::getInstance();
    while (true) {
        unsigned long long start = SDL_GetPerformanceCounter();
        if (!runFrame()) {
            break;
        }
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
        double wait = d->getAnimationInterval() - spent;
        if (wait > 0.002) {
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
}

}  // namespace engine
