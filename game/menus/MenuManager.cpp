#include "game/menus/MenuManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/core/Utils.h"
#include "game/menus/ThemeManager.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

void MenuManager::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        Object().GetWorld().Destroy(Object());
    }
}

void MenuManager::OnFirstFrame() {
    if (versionText)
        versionText->SetText(MultiLang::GetTranslationOr("version", "version") + " " +
                             std::string(engine::AppInfo::Version()));
    ChangeBackgroundTheme();
}

void MenuManager::ChangeBackgroundTheme() {
    const std::optional<engine::Color> color = engine::Color::FromHtml(ThemeManager::StoredTheme());
    if (!color || !background)
        return;
    StartRoutine(Utils::LerpColor(background, background->GetColor(), *color, 0.2f));
}

void MenuManager::RateTheGame() {
    engine::Links::Open(engine::AppInfo::StoreUrl());
}

void MenuManager::PrivacyPolicy() {
    engine::Links::Open(std::string(engine::AppInfo::PrivacyUrl()));
}

}  // namespace tiltstreak
