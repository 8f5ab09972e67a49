#pragma once

#include <string>

// Every key the game keeps in the settings store, with the default its readers supply. Keys are
// case-sensitive and share one key space with the scene values that form keys (item names, the
// prefName of groups and settings), so no scene value may equal one of these.
namespace tiltstreak::keys {

/// The coin balance, never below 0.
inline constexpr const char* gCoin = "gCoin";
inline constexpr int gCoinDefault = 0;

/// Best run score.
inline constexpr const char* highScore = "highScore";
inline constexpr int highScoreDefault = 0;

/// Deaths since the last interstitial, 1 to 4; 0 after the fifth.
inline constexpr const char* dieStreak = "DieStreak";
inline constexpr int dieStreakDefault = 0;

/// 1: the next game scene shows the tutorial.
inline constexpr const char* playbutton = "playbutton";
inline constexpr int playbuttonDefault = 0;

/// 1 once the tutorial has been shown: a run from PLAY shows it only while this is 0 ("How to
/// play" in the settings sets it back).
inline constexpr const char* tutorialSeen = "tutorialSeen";
inline constexpr int tutorialSeenDefault = 0;

/// Sound effect level; volumes are multiplied by level / 10.
inline constexpr const char* audio = "audio";
inline constexpr int audioDefault = 8;

/// Music level; volumes are multiplied by level / 10. The beat camera reads it with 0 as its
/// default, so it stays off on a fresh installation.
inline constexpr const char* music = "music";
inline constexpr int musicDefault = 8;
inline constexpr int musicBeatDefault = 0;

/// Colour code of the chosen menu theme; the reader's default is the theme manager's own.
inline constexpr const char* theme = "theme";
inline constexpr const char* themeDefault = "#FC9F5B";

/// Name of the language table in use; the reader's default is MultiLang::defaultLang.
inline constexpr const char* language = "language";

/// Written as 0 when absent; nothing else uses it.
inline constexpr const char* languageIndex = "language_index";
inline constexpr int languageIndexDefault = -1;

/// Local time of the last level unlock that started the gift timer, in 100 ns ticks since year 1,
/// as decimal text; "" after a reset.
inline constexpr const char* lastTimeClicked = "LastTimeClicked";
inline constexpr const char* lastTimeClickedDefault = "";

/// "coin" followed by a level panel's amount: 1 unlocked, 0 locked.
inline constexpr const char* coinPrefix = "coin";
inline constexpr int coinDefault = 0;
inline std::string CoinKey(int amount) {
    return coinPrefix + std::to_string(amount);
}

/// A shop item's name: 1 once it is owned.
inline constexpr int itemOwnedDefault = 0;

/// A shop group's prefName holds the name of its equipped item ("" means none yet); the three
/// groups of the player's look use these.
inline constexpr const char* equippedItemDefault = "";
inline constexpr const char* playerColor = "PlayerColor";
inline constexpr const char* playerFace = "PlayerFace";
inline constexpr const char* playerStyling = "PlayerStyling";

/// Name of the map to show; nothing in the game writes it.
inline constexpr const char* map = "Map";
inline constexpr const char* mapDefault = "";

/// Values of the on/off option controls below.
inline constexpr const char* on = "on";
inline constexpr const char* off = "off";

/// The attitude that steers nowhere, as the quaternion components that feed each input axis:
/// the attitude's y for x, its x for y. The defaults are the uncalibrated mapping's.
inline constexpr const char* tiltNeutralX = "tiltNeutralX";
inline constexpr float tiltNeutralXDefault = 0.0f;
inline constexpr const char* tiltNeutralY = "tiltNeutralY";
inline constexpr float tiltNeutralYDefault = 0.2f;

/// "on": every countdown ends by making the mean attitude of its last half second neutral.
inline constexpr const char* tiltZeroAtCountdown = "tiltZeroAtCountdown";
inline constexpr const char* tiltZeroAtCountdownDefault = off;

/// Steering sensitivity per axis in tenths (5 to 20: half to double the input).
inline constexpr const char* tiltSensitivityX = "tiltSensitivityX";
inline constexpr const char* tiltSensitivityY = "tiltSensitivityY";
inline constexpr int tiltSensitivityDefault = 10;
inline constexpr int tiltSensitivityMin = 5;
inline constexpr int tiltSensitivityMax = 20;

/// "on" flips the steering of that axis.
inline constexpr const char* tiltInvertX = "tiltInvertX";
inline constexpr const char* tiltInvertY = "tiltInvertY";
inline constexpr const char* tiltInvertDefault = off;

/// "tilt" steers with the phone's attitude, "drag" with a finger held on the field.
inline constexpr const char* steeringMode = "steeringMode";
inline constexpr const char* steeringTilt = "tilt";
inline constexpr const char* steeringDrag = "drag";
inline constexpr const char* steeringModeDefault = steeringTilt;

/// Camera shake strength, 0 (none) to 10 (full); every shake's magnitude is scaled by level / 10.
inline constexpr const char* shakeLevel = "shakeLevel";
inline constexpr int shakeLevelDefault = 10;

/// "off" keeps the background still when the player is hurt.
inline constexpr const char* warningFlash = "warningFlash";
inline constexpr const char* warningFlashDefault = on;

/// "on" buzzes the phone or the gamepad on a hit, where the device can.
inline constexpr const char* hitHaptics = "hitHaptics";
inline constexpr const char* hitHapticsDefault = on;

}  // namespace tiltstreak::keys
