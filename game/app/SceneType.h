#pragma once

// The four full-screen scenes; 0 before the first one is shown.
enum SceneType : int {
    SCENE_NONE = 0,
    SCENE_SPLASH = 1,
    SCENE_LOGIN = 2,
    SCENE_EPISODE = 3,
    SCENE_STAGE = 4,
};
