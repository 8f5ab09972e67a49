/*
 * Fills the main page with its title, tagline and buttons, and with a row for the daily run and
 * the best replay above Play. Whether a best run exists is asked while the page is built, and that
 * answer fixes the row's layout; the listeners look up the replay, the day's score and the game
 * manager afresh when they run.
 */
#include "game/scenes/menu/MainPage.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/menus/MenuPanel.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/replay/DailyRun.h"
#include "game/replay/ReplayLibrary.h"
#include "game/replay/ReplayViewer.h"
#include "game/scenes/tables/MenuColors.h"
#include "game/text/TextTranslator.h"
#include "game/text/TimedNotice.h"

namespace tiltstreak {

using W = Widgets;

namespace {

const engine::Color replayColor{0.85f, 0.45f, 0.35f, 1.0f};

// Above Play: today's daily run, the same for every player, with the best score of the day; and
// the player's best run, to watch. It stays away while there is none.
void BuildReplayRow(engine::World& world, engine::SceneObject& page) {
    const std::optional<Replay> best = ReplayLibrary::Best();
    // Alone, the daily run's button takes the middle; beside a best run, the left half.
    const float dailyX = best ? -180.0f : 0.0f;
    engine::Button& daily =
        W::TextButton(world, page, "DailyButton", {.size = {330, 100}, .position = {dailyX, 420}},
                      "menu_daily", replayColor, [] { DailyRun::Play(); });
    if (auto* translator = daily.Object().GetInChildren<TextTranslator>()) {
        // Receives the translated caption and returns the text to show: a day's best of 120 is
        // added after a dot, and without a score the caption stays as it is. The day is asked
        // here, so each call uses the current one.
        translator->fill = [](const std::string& text) {
            const std::optional<int> best = ReplayLibrary::BestDailyScore(DailyRun::Today());
            return best ? text + " · " + std::to_string(*best) : text;
        };
    }
    // Made without a listener, because the listener needs the notice and the notice needs the
    // finished caption.
    engine::Button& watch =
        W::TextButton(world, page, "BestRunButton", {.size = {330, 100}, .position = {180, 420}},
                      "menu_best_run", replayColor);
    const engine::Ref<TimedNotice> notice = W::CaptionNotice(watch.Object());
    watch.onClick.AddListener([notice] {
        const std::optional<Replay> run = ReplayLibrary::Best();
        std::string why;
        // The order matters: without a run nothing is tried, and Watch is called before the notice
        // is tested, so a missing notice does not stop the replay. When Watch returns false, the
        // reason is shown as a language key.
        if (run && !ReplayViewer::Watch(*run, why) && notice)
            notice->ShowTranslation(why);
    });
    // The button is built in either case and switched off when there was no run at build time.
    watch.Object().SetActive(best.has_value());
}

}  // namespace

void MainPage::Build(engine::World& world, const MenuPages& pages) {
    engine::SceneObject& page = pages.main->Object();
    W::Caption(world, page, "Title", {.size = {1000, 180}, .position = {0, 640}}, "menu_title",
               {.fontSize = 130, .color = menucolors::white, .bold = true});
    W::Caption(world, page, "Tagline", {.size = {900, 80}, .position = {0, 530}}, "menu_tagline",
               {.fontSize = 40, .color = menucolors::white});
    W::TextButton(world, page, "PlayButton", {.size = {560, 190}, .position = {0, 250}},
                  "menu_play", menucolors::accent, [] {
                      // Looked up at the click and not captured, since this scene's own manager
                      // may have removed itself in favour of an older one.
                      if (GameArchitecture::GameManager::Instance)
                          GameArchitecture::GameManager::Instance->LoadScene(1);
                  });
    BuildReplayRow(world, page);
    W::TextButton(world, page, "ShopButton", {.size = {330, 130}, .position = {-180, 20}},
                  "menu_shop", {0.27f, 0.62f, 0.55f, 1.0f}, pages.Show(pages.shop));
    W::TextButton(world, page, "SettingsButton", {.size = {330, 130}, .position = {180, 20}},
                  "menu_settings", {0.36f, 0.44f, 0.72f, 1.0f}, pages.Show(pages.settings));
}

}  // namespace tiltstreak
