/*
 * Fills the controls page from top to bottom: card, title, calibration button, nine rows of
 * settings and the back button. OnOff, Level and Sensitivity only prepare row definitions, and
 * SettingRows turns each into a control on the panel, tied to its preference name. The pages must
 * have been built before, because their panels and the Back key component are used here.
 */
#include "game/scenes/menu/ControlsPage.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/core/SettingsKeys.h"
#include "game/menus/MenuPanel.h"
#include "game/player/TiltCalibration.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/scenes/menu/SettingRows.h"
#include "game/scenes/tables/MenuColors.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using W = Widgets;

namespace {

// Row n is centred at 455 - 125 * n, so row 0 sits at 455 and row 8 at -545. The card reaches from
// 770 down to -670, which leaves room below the last row, and the calibration button above ends at
// 525.
constexpr float firstRow = 455.0f;
constexpr float rowPitch = 125.0f;
constexpr float captionSize = 40.0f;

OptionRowDef OnOff(const char* name, const char* prefName, const char* captionKey,
                   const char* defaultKey, int row) {
    OptionRowDef def;
    def.name = name;
    def.prefName = prefName;
    def.captionKey = captionKey;
    // Each pair is a language key for the name on show and the key that stands for the choice. The
    // default passed in must be one of the second kind.
    def.options = {{"option_off", keys::off}, {"option_on", keys::on}};
    def.defaultOptionKey = defaultKey;
    // Needed because the option names above are language keys and not finished text.
    def.translateNames = true;
    def.y = firstRow - rowPitch * static_cast<float>(row);
    def.captionSize = captionSize;
    return def;
}

// Leaves the default value at 0 and the range at 0 to 10, as ValueRowDef sets them; a caller that
// wants others changes the returned def.
ValueRowDef Level(const char* name, const char* prefName, const char* captionKey, int row) {
    ValueRowDef def;
    def.name = name;
    def.prefName = prefName;
    def.captionKey = captionKey;
    def.y = firstRow - rowPitch * static_cast<float>(row);
    def.captionSize = captionSize;
    return def;
}

ValueRowDef Sensitivity(const char* name, const char* prefName, const char* captionKey, int row) {
    // Starts from Level for the placing and the caption, then replaces the default and the range,
    // so a change to the row layout in Level reaches these rows too.
    ValueRowDef def = Level(name, prefName, captionKey, row);
    def.defaultValue = keys::tiltSensitivityDefault;
    def.minValue = keys::tiltSensitivityMin;
    def.maxValue = keys::tiltSensitivityMax;
    def.showTenths = true;
    return def;
}

}  // namespace

void ControlsPage::Build(engine::World& world, const MenuPages& pages) {
    SceneObject& panel = pages.controls->Object();
    SceneObject& card =
        W::Element(world, panel, "ControlsCard", {.size = {1000, 1440}, .position = {0, 50}});
    card.Add<engine::Image>(W::RoundedBox({1000, 1440}, 48), menucolors::card);
    W::Caption(world, panel, "ControlsTitle", {.size = {900, 100}, .position = {0, 700}},
               "menu_controls", {.fontSize = 64, .color = menucolors::ink, .bold = true});

    TiltCalibration& calibration = panel.Add<TiltCalibration>();
    engine::Button& calibrate = W::TextButton(
        world, panel, "CalibrateButton", {.size = {600, 110}, .position = {0, 580}}, "calibrate",
        {0.27f, 0.62f, 0.55f, 1.0f}, [ref = Ref<TiltCalibration>(calibration)] {
            if (ref)
                ref->Calibrate();
        });
    // Comes after the button, because the notice is placed on the button's caption.
    calibration.confirmation = W::CaptionNotice(calibrate.Object());

    SettingRows::Choice(world, panel,
                        OnOff("ZeroAtCountdownSetting", keys::tiltZeroAtCountdown,
                              "setting_zero_countdown", keys::tiltZeroAtCountdownDefault, 0));
    OptionRowDef steering = OnOff("SteeringSetting", keys::steeringMode, "setting_steering",
                                  keys::steeringModeDefault, 1);
    // Takes the layout and the translated names from OnOff and swaps the two choices. The default
    // passed above therefore has to be a steering key, not on or off.
    steering.options = {{"option_tilt", keys::steeringTilt}, {"option_drag", keys::steeringDrag}};
    SettingRows::Choice(world, panel, steering);
    SettingRows::Value(
        world, panel,
        Sensitivity("SensitivityXSetting", keys::tiltSensitivityX, "setting_sensitivity_x", 2));
    SettingRows::Value(
        world, panel,
        Sensitivity("SensitivityYSetting", keys::tiltSensitivityY, "setting_sensitivity_y", 3));
    SettingRows::Choice(
        world, panel,
        OnOff("InvertXSetting", keys::tiltInvertX, "setting_invert_x", keys::tiltInvertDefault, 4));
    SettingRows::Choice(
        world, panel,
        OnOff("InvertYSetting", keys::tiltInvertY, "setting_invert_y", keys::tiltInvertDefault, 5));
    ValueRowDef shake = Level("ShakeSetting", keys::shakeLevel, "setting_shake", 6);
    // Level has no parameter for the default, so it is set before the row is built.
    shake.defaultValue = keys::shakeLevelDefault;
    SettingRows::Value(world, panel, shake);
    SettingRows::Choice(
        world, panel,
        OnOff("FlashSetting", keys::warningFlash, "setting_flash", keys::warningFlashDefault, 7));
    SettingRows::Choice(
        world, panel,
        OnOff("HapticsSetting", keys::hitHaptics, "setting_haptics", keys::hitHapticsDefault, 8));
    // Leads back one step to the settings page, not to the main page, and registers the button for
    // the Back key as well.
    pages.AddBackButton(world, pages.controls, "ControlsBackButton", pages.settings);
}

}  // namespace tiltstreak
