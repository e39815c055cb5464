/*
 * Names the entries of the cloud store. `Player::Upload` writes the profile under `PLAYER_DATA`.
 * The strings, not the constants' names, address what is stored, so a changed string no longer
 * finds data saved under the old one.
 */
#pragma once

namespace CloudSaveStaticKeys {

/// The whole profile, as compact JSON.
inline constexpr const char* PLAYER_DATA = "PLAYER_DATA_JSON";

// Reserved for single values.
inline constexpr const char* PLAYER_LEVEL_KEY = "PLAYER_LEVEL";
inline constexpr const char* PLAYER_COIN_KEY = "PLAYER_COIN";
inline constexpr const char* PLAYER_LIVE_KEY = "PLAYER_LIVE";
inline constexpr const char* PLAYER_STAR_KEY = "PLAYER_STAR";
inline constexpr const char* PLAYER_WEEKLYSCORE_KEY = "PLAYER_WEEKLYSCORE";
// The eight token keys follow the order of the counters in `PlayerTokens::Counter`.
inline constexpr const char* PLAYER_SUPERLIGHTNING_TOKEN_KEY = "PLAYER_SUPERLIGHTNING_TOKEN";
inline constexpr const char* PLAYER_EXTRATIME_TOKEN_KEY = "PLAYER_EXTRATIME_TOKEN";
inline constexpr const char* PLAYER_LASER_TOKEN_KEY = "PLAYER_LASER_TOKEN";
inline constexpr const char* PLAYER_MAGNET_TOKEN_KEY = "PLAYER_MAGNET_TOKEN";
inline constexpr const char* PLAYER_UNDO_TOKEN_KEY = "PLAYER_UNDO_TOKEN";
inline constexpr const char* PLAYER_SHUFFLE_TOKEN_KEY = "PLAYER_SHUFFLE_TOKEN";
inline constexpr const char* PLAYER_FREEZETIME_TOKEN_KEY = "PLAYER_FREEZETIME_TOKEN";
inline constexpr const char* PLAYER_BURROW_TOKEN_KEY = "PLAYER_BURROW_TOKEN";
// From here on the keys match fields of `PlayerSettings`; its piano switch has none.
inline constexpr const char* PLAYER_AVATAR_KEY = "PLAYER_AVATAR";
inline constexpr const char* PLAYER_SOUND_KEY = "PLAYER_SOUND";
inline constexpr const char* PLAYER_MUSIC_KEY = "PLAYER_MUSIC";
inline constexpr const char* PLAYER_VIBRATION_KEY = "PLAYER_VIBRATION";
inline constexpr const char* PLAYER_LANGUAGE_KEY = "PLAYER_LANGUAGE";
inline constexpr const char* PLAYER_NAME_KEY = "PLAYER_NAME";
inline constexpr const char* PLAYER_COUNTRY_KEY = "PLAYER_COUNTRY";

} // namespace CloudSaveStaticKeys
