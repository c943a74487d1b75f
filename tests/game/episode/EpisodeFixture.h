#pragma once

#include <memory>
#include <string>

#include "game/ui/UiTestFixture.h"

class EpisodeMain;
class RegistryHostChannel;

// The UI fixture with the map's pictures (plain colours at the assets' sizes; the stage
// blocks are diamonds with transparent corners, as the real slabs are), its texts and styles,
// the marker layout, an online host and a profile set from JSON.
class EpisodeTest : public UiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The whole profile answer: progress, stars per stage and landmark, episodes.
    void setProfile(const std::string& json);
    // A profile in `episode` at stage `stage`, every stage up to it with `stars` stars;
    // `extra` (",key:value...") overrides the defaults.
    void setProgress(int episode, int stage, int stars, const std::string& extra = {});
    // A new visit of the episode scene, entered.
    EpisodeMain* showEpisode();
    // Writes an empty file under the resource folder.
    void touchFile(const std::string& path);
    // Taps the world point, through the real touch dispatch.
    void tapAt(float x, float y);

    std::shared_ptr<RegistryHostChannel> channel;
    bool online = true;
};
