#pragma once

// Keys of the persistent key-value store, with their defaults when absent. Every write is
// followed by a flush.

// bool, default true: background music on.
inline constexpr char KEY_BGM_ENABLED[] = "glimmergallery_bgm_enabled";
// bool, default true: sound effects on.
inline constexpr char KEY_SOUND_ENABLED[] = "glimmergallery_sound_enabled";
// bool, default true: vibration on.
inline constexpr char KEY_VIBE_ENABLED[] = "glimmergallery_vibe_enabled";
// string, default "en": the chosen interface language.
inline constexpr char KEY_LANGUAGE_CODE[] = "glimmergallery_language_code";
inline constexpr char DEFAULT_LANGUAGE_CODE[] = "en";
// bool, default false: the store's review page was opened; the rating prompt is not offered.
inline constexpr char KEY_RATE_OPEN[] = "glimmergallery_rate_open";
// string, default "": the nickname chosen on this device.
inline constexpr char KEY_USER_NICKNAME[] = "user_nickname";
// string, default "": version of the picture packs on this device.
inline constexpr char KEY_RESOURCE_VERSION[] = "resource_version";
// string, default "": a purchase the server has not confirmed yet, five fields joined by "||".
inline constexpr char KEY_PAYMENT_INFO[] = "payment_info";
inline constexpr char PAYMENT_INFO_SEPARATOR[] = "||";
// bool: the last game-services connection result.
inline constexpr char KEY_USER_GAMECENTER[] = "user_gamecenter";
// int, default 0: stages started on this device.
inline constexpr char KEY_STAGE_INTERSTITIAL[] = "stage_interstitial";
// The application version string itself is also a bool key: rating postponed for this version.
