#pragma once

// Every custom event the game dispatches on the global event dispatcher. Payload pointers are
// valid only while the dispatch runs; listeners copy what they need.

// A popup starts closing. Payload: int*, the popup's tag.
inline constexpr char EVENT_CLOSE_POPUP[] = "close_popup";
// The host reported the game-services connection result. No payload.
inline constexpr char EVENT_UPDATE_GAME_CENTER[] = "update_game_center";
// A request failed but may still be retried. No payload.
inline constexpr char EVENT_LOST_CONNECT[] = "lost_connect";
// A request failed for good. No payload.
inline constexpr char EVENT_LOST_CONNECT_RETRY[] = "lost_connect_retry";
// The profile changed. No payload.
inline constexpr char EVENT_UPDATE_USERINFO[] = "update_userinfo";
// The player's items changed. No payload.
inline constexpr char EVENT_UPDATE_ITEMS[] = "update_items";
// The social login reported a profile (or a logout). No payload.
inline constexpr char EVENT_FACEBOOK_LOGINUPDATE[] = "facebook_loginupdate";
// A stage marker was touched. Payload: int*, the stage number.
inline constexpr char EVENT_STAGE_CLICK[] = "stage_click";
// A landmark marker was touched. Payload: int*, the landmark stage number.
inline constexpr char EVENT_LANDMARK_STAGE_CLICK[] = "landmark_stage_click";
// The map finished building or scrolling. No payload.
inline constexpr char EVENT_STAGE_MOVE_COMPLETED[] = "stage_move_completed";
// The profile button of the top panel was touched. No payload.
inline constexpr char EVENT_OPEN_LEADER_BOARD[] = "open_leader_board";
// A difference was found. Payload: std::string*, the difference's id.
inline constexpr char EVENT_SPOT_IT[] = "spot_it";
// A touch on a picture missed. No payload.
inline constexpr char EVENT_SPOT_MISS[] = "spot_miss";
// A step or the whole stage ended. Payload: int*, 1 = stage over, 0 = only the step.
inline constexpr char EVENT_STAGE_COMPLETED[] = "stage_completed";
// An in-stage item was used. Payload: ItemUseRecord*.
inline constexpr char EVENT_ITEM_USE[] = "item_use";
// The landmark clock's warning second, under 15 s left. No payload.
inline constexpr char EVENT_UPDATE_TIME_EFFECT[] = "update_time_effect";
// The landmark clock reached 0. No payload.
inline constexpr char EVENT_OUT_OF_TIME[] = "out_of_time";
// An extra chance was taken after the clock ran out. No payload.
inline constexpr char EVENT_ONEMORE_CHANCE[] = "onemore_chance";
// Play pauses. No payload.
inline constexpr char EVENT_PAUSE[] = "pause";
// Play resumes. No payload.
inline constexpr char EVENT_RESUME[] = "resume";
// The stage starts again. No payload.
inline constexpr char EVENT_RETRY[] = "retry";
// The tutorial overlay closed. No payload.
inline constexpr char EVENT_TUTORIAL_CLOSE[] = "tutorial_close";
// A list row was tapped. Payload: int*, the row's tag.
inline constexpr char EVENT_CHECK_LIST_ITEM[] = "check_list_item";
