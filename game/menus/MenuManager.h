#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

class ThemeManager;

/// The menu page: the version line, the themed background and the store and privacy links.
class MenuManager : public engine::Behaviour {
public:
    engine::Ref<ThemeManager> themeManager;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::RichText> versionText;
    /// Shown for a few seconds when a link could not be opened; hidden otherwise.
    engine::Ref<engine::SceneObject> linkProblem;
    static inline engine::Ref<MenuManager> instance;
    /// Opened when the store's own link is refused (the build's store page on the web; may be
    /// empty).
    std::string storeWebUrl = engine::AppInfo::StoreWebUrl();

    /// Fades the background to the stored theme over 0.2 scaled seconds.
    void ChangeBackgroundTheme();
    /// Opens this app's page in the platform store.
    void RateTheGame();
    /// Opens the privacy policy in the browser.
    void PrivacyPolicy();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// Opens `url`; when it is refused and `instead` names a link, that one.
    void OpenLink(const std::string& url, const std::string& instead = {});
    engine::Routine WatchLink(engine::Links::Attempt attempt, std::string instead);
    engine::Routine ShowLinkProblem();

    engine::RoutineHandle linkProblemShown;
};

}  // namespace tiltstreak
