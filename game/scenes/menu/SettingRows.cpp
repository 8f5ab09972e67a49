/*
 * Turns row definitions into finished settings rows: a caption on the left, controls on the right,
 * and buttons that call the setting component on the row. Each builder copies the definition into
 * the component, creates the widgets, and stores in the component those it has to update later.
 * The buttons hold a checked reference to the component, and the returned reference lets the
 * caller add listeners of its own.
 */
#include "game/scenes/menu/SettingRows.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/menus/OptionSetting.h"
#include "game/menus/ValueSetting.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/tables/MenuColors.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using W = Widgets;

namespace {

// `x` is the button's centre, measured from the centre of the row. The Button comes back unwired,
// so each caller adds its own click listener.
engine::Button& SmallButton(engine::World& world, SceneObject& parent, const char* name,
                            const char* glyph, float x) {
    SceneObject& object = W::Element(world, parent, name, {.size = {110, 110}, .position = {x, 0}});
    object.Add<engine::Image>(W::Disc(), menucolors::accent);
    W::Label(world, object, "Glyph", {.size = {110, 110}, .position = {0, 4}},
             {.text = glyph, .fontSize = 64, .color = menucolors::white});
    return object.Add<engine::Button>();
}

}  // namespace

// The right half is laid out in steps of 130: minus at 130, value at 260, plus at 390. With widths
// of 110, 120 and 110 they cover 75 to 185, 200 to 320 and 335 to 445, inside the row's half width
// of 480.
ValueSetting& SettingRows::Value(engine::World& world, SceneObject& panel, const ValueRowDef& def) {
    SceneObject& row =
        W::Element(world, panel, def.name, {.size = {960, 130}, .position = {0, def.y}});
    ValueSetting& setting = row.Add<ValueSetting>();
    setting.keyName = def.captionKey;
    setting.prefName = def.prefName;
    setting.defaultValue = def.defaultValue;
    setting.minValue = def.minValue;
    setting.maxValue = def.maxValue;
    setting.showTenths = def.showTenths;
    setting.labelText = W::Label(world, row, "Label", {.size = {420, 100}, .position = {-250, 0}},
                                 {.fontSize = def.captionSize, .color = menucolors::ink});
    // The listeners outlive this call, so they copy this reference and test it at each press
    // instead of keeping the plain reference `setting`.
    Ref<ValueSetting> ref(setting);
    SmallButton(world, row, "Minus", "-", 130).onClick.AddListener([ref] {
        if (ref)
            ref->DecreaseValue();
    });
    setting.valueText = W::Label(world, row, "Value", {.size = {120, 100}, .position = {260, 0}},
                                 {.fontSize = 54, .color = menucolors::ink, .bold = true});
    SmallButton(world, row, "Plus", "+", 390).onClick.AddListener([ref] {
        if (ref)
            ref->IncreaseValue();
    });
    // Shares the value's x of 260 and sits 48 below the row's centre, so the line runs under the
    // number. The setting keeps the object itself, not the image.
    SceneObject& redLine =
        W::Element(world, row, "RedLine", {.size = {90, 10}, .position = {260, -48}});
    redLine.Add<engine::Image>(menucolors::red);
    setting.redLine = redLine;
    return setting;
}

OptionSetting& SettingRows::Choice(engine::World& world, SceneObject& panel,
                                   const OptionRowDef& def) {
    SceneObject& row =
        W::Element(world, panel, def.name, {.size = {960, 130}, .position = {0, def.y}});
    OptionSetting& setting = row.Add<OptionSetting>();
    setting.keyName = def.captionKey;
    setting.prefName = def.prefName;
    setting.options = def.options;
    setting.defaultOptionKey = def.defaultOptionKey;
    setting.restartSceneWhenOptionChanged = def.restartSceneWhenOptionChanged;
    setting.translateNames = def.translateNames;
    setting.labelText = W::Label(world, row, "Label", {.size = {420, 100}, .position = {-250, 0}},
                                 {.fontSize = def.captionSize, .color = menucolors::ink});
    // Shared by the step and apply buttons below, each of which holds its own copy.
    Ref<OptionSetting> ref(setting);

    SceneObject& step =
        W::Element(world, row, "NextOption", {.size = {300, 110}, .position = {150, 0}});
    step.Add<engine::Image>(W::RoundedBox({300, 110}, 36), engine::Color{0.9f, 0.9f, 0.93f, 1.0f});
    step.Add<engine::Button>().onClick.AddListener([ref] {
        if (ref)
            ref->NextOption();
    });
    setting.optionText = W::Label(world, step, "Option", {.size = {280, 100}},
                                  {.fontSize = 44, .color = menucolors::ink});

    // At x 395 and 150 wide, the button covers 320 to 470. That leaves 20 units after the step
    // button, which ends at 300, and 10 before the edge of the row.
    engine::Button& change =
        W::TextButton(world, row, "ChangeButton", {.size = {150, 110}, .position = {395, 0}},
                      "setting_apply", {0.2f, 0.7f, 0.45f, 1.0f}, [ref] {
                          if (ref)
                              ref->Change();
                      });
    setting.changeButton = change.Object();
    // No choice is pending on a new row, so the button starts hidden; the setting holds its object
    // to show it later.
    change.Object().SetActive(false);
    return setting;
}

}  // namespace tiltstreak
