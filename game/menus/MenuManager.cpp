/*
 * Fills the version line and applies the stored theme on the first frame, then serves link
 * requests. OpenLink starts an attempt and hands it to WatchLink, which waits for the outcome; a
 * failure leads to the second link when one was given, otherwise to ShowLinkProblem. The handle
 * linkProblemShown ties a new message to the one still on screen.
 */
#include "game/menus/MenuManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/core/Utils.h"
#include "engine/render/Camera.h"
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
    if (!color)
        return;
    // The screen around the menu on longer and wider screens.
    if (engine::Camera* camera = engine::Camera::Main())
        camera->SetBackgroundColor(*color);
    // The camera has already switched at once and only the image fades, so a menu without an image
    // still recolours the camera.
    if (!background)
        return;
    StartRoutine(Utils::LerpColor(background, background->GetColor(), *color, 0.2f));
}

void MenuManager::RateTheGame() {
    OpenLink(engine::AppInfo::StoreUrl(), storeWebUrl);
}

void MenuManager::PrivacyPolicy() {
    OpenLink(engine::AppInfo::PrivacyUrl());
}

void MenuManager::OpenLink(const std::string& url, const std::string& instead) {
    StartRoutine(WatchLink(engine::Links::Start(url), instead));
}

// The opener may give up a moment after it started; the player hears of it either way.
engine::Routine MenuManager::WatchLink(engine::Links::Attempt attempt, std::string instead) {
    // A named awaiter: GCC 12 destroys a capturing lambda temporary of a co_await twice.
    engine::Until settled([attempt] { return attempt.Settled(); });
    co_await settled;
    if (attempt.Failed() && !instead.empty()) {
        // Called without an alternative, so if this link fails too the message appears instead of
        // another retry.
        OpenLink(instead);
        co_return;
    }
    if (attempt.Failed()) {
        // Stopped first, otherwise a message begun 3 s ago would hide the new one after 1 s.
        if (linkProblemShown)
            StopRoutine(linkProblemShown);
        linkProblemShown = StartRoutine(ShowLinkProblem());
    }
}

engine::Routine MenuManager::ShowLinkProblem() {
    if (!linkProblem)
        co_return;
    // The hiding sits in a destructor so that it happens both when the wait ends and when the
    // coroutine's frame is destroyed midway.
    struct Hide {
        MenuManager& menu;
        ~Hide() {
            menu.linkProblemShown = {};
            if (menu.linkProblem)
                menu.linkProblem->SetActive(false);
        }
    } hide{*this};
    linkProblem->SetActive(true);
    co_await engine::RealSeconds(4.0f);
}

}  // namespace tiltstreak
