#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "ui/Result.h"

class StagePointer;

// The road of the current city with its 20 stage markers and 4 landmark markers, the city's
// title, the player's pointer that hops from the stage just improved to the next open one, and,
// once the city is finished, the airport with the flight to the next city. Raises
// "stage_move_completed" when the pointer is in place.
class EpisodeMap : public engine::Node {
  public:
    // Markers carry their number of the marker table: stage s of the city (1..20) as s,
    // landmark n of the city as 100 + n. The other pieces stay clear of those numbers.
    static constexpr int LANDMARK_TAG = 100;
    static constexpr int AIRPORT_TAG = 201;
    static constexpr int TITLE_TAG = 202;
    static constexpr int COMING_SOON_TAG = 203;
    static constexpr int FLIGHT_TAG = 204;
    static constexpr int POINTER_Z = 20;
    static constexpr int AIRPORT_Z = 21;
    static constexpr float HOP_TIME = 0.4f;
    static constexpr float HOP_DELAY = 0.5f;

    static engine::RefPtr<EpisodeMap> create();
    bool init() override;
    // Starts the pointer's walk, or reports it in place.
    void onEnter() override;
    std::string getClassName() const override { return "EpisodeMap"; }

    // Airport and departure.
    void onViewAirPort();
    void onAirPlaneHandler();
    void onTicketingComplete(Result result = {});
    void onDepartureAnimation(Result result = {});
    void onChangeDirection(engine::Node* node);
    void onNextEpisodeHandler();

    engine::Node* getMapLayer() const { return mapLayer.get(); }
    StagePointer* getPointer() const { return pointer.get(); }
    // The points the pointer walks, first to last, in map-layer coordinates.
    const std::vector<engine::Vec2>& getPath() const { return path; }
    int getEpisode() const { return episode; }

    EpisodeMap() = default;

  private:
    void createMap();
    void addTitle(float cx, float cy, int e);
    void addMarkers(float cx, float cy, int e);
    void placePointer();
    void showCityState(float cx, float cy);
    void onMoveComplete();

    engine::RefPtr<engine::Node> mapLayer;
    engine::RefPtr<StagePointer> pointer;
    std::vector<engine::Vec2> path;
    int episode = 0;
    bool started = false;
};
