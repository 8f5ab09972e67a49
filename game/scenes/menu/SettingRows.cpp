#include "game/scenes/menu/SettingRows.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/menus/OptionSetting.h"
#include "game/menus/ValueSetting.h"
#include "game/scenes/MenuSceneParts.h"
#include "game/scenes/MenuWidgets.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using W = MenuWidgets;

namespace {

engine::Button& SmallButton(engine::World& world, SceneObject& parent, const char* name,
                            const char* glyph, float x) {
    SceneObject& object = W::Element(world, parent, name, {110, 110}, {x, 0});
    object.Add<engine::Image>(W::Disc(), menucolors::accent);
    W::Label(world, object, "Glyph", {110, 110}, {0, 4}, 64, menucolors::white).SetText(glyph);
    return object.Add<engine::Button>();
}

}  // namespace

ValueSetting& SettingRows::Value(engine::World& world, SceneObject& panel, const ValueRowDef& def) {
    SceneObject& row = W::Element(world, panel, def.name, {960, 130}, {0, def.y});
    ValueSetting& setting = row.Add<ValueSetting>();
    setting.keyName = def.captionKey;
    setting.prefName = def.prefName;
    setting.defaultValue = def.defaultValue;
    setting.minValue = def.minValue;
    setting.maxValue = def.maxValue;
    setting.showTenths = def.showTenths;
    setting.labelText =
        W::Label(world, row, "Label", {420, 100}, {-250, 0}, def.captionSize, menucolors::ink);
    Ref<ValueSetting> ref(setting);
    SmallButton(world, row, "Minus", "-", 130).onClick.AddListener([ref] {
        if (ref)
            ref->DecreaseValue();
    });
    setting.valueText = W::Label(world, row, "Value", {120, 100}, {260, 0}, 54, menucolors::ink);
    setting.valueText->SetBold(true);
    SmallButton(world, row, "Plus", "+", 390).onClick.AddListener([ref] {
        if (ref)
            ref->IncreaseValue();
    });
    SceneObject& redLine = W::Element(world, row, "RedLine", {90, 10}, {260, -48});
    redLine.Add<engine::Image>(engine::Sprite(), menucolors::red);
    setting.redLine = redLine;
    return setting;
}

OptionSetting& SettingRows::Choice(engine::World& world, SceneObject& panel,
                                   const OptionRowDef& def) {
    SceneObject& row = W::Element(world, panel, def.name, {960, 130}, {0, def.y});
    OptionSetting& setting = row.Add<OptionSetting>();
    setting.keyName = def.captionKey;
    setting.prefName = def.prefName;
    setting.options = def.options;
    setting.defaultOptionKey = def.defaultOptionKey;
    setting.restartSceneWhenOptionChanged = def.restartSceneWhenOptionChanged;
    setting.translateNames = def.translateNames;
    setting.labelText =
        W::Label(world, row, "Label", {420, 100}, {-250, 0}, def.captionSize, menucolors::ink);
    Ref<OptionSetting> ref(setting);

    SceneObject& step = W::Element(world, row, "NextOption", {300, 110}, {150, 0});
    step.Add<engine::Image>(W::RoundedBox({300, 110}, 36), engine::Color{0.9f, 0.9f, 0.93f, 1.0f});
    step.Add<engine::Button>().onClick.AddListener([ref] {
        if (ref)
            ref->NextOption();
    });
    setting.optionText = W::Label(world, step, "Option", {280, 100}, {}, 44, menucolors::ink);

    engine::Button& change = W::TextButton(world, row, "ChangeButton", {150, 110}, {395, 0},
                                           "setting_apply", {0.2f, 0.7f, 0.45f, 1.0f}, [ref] {
                                               if (ref)
                                                   ref->Change();
                                           });
    setting.changeButton = change.Object();
    change.Object().SetActive(false);
    return setting;
}

}  // namespace tiltstreak
