#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MenuPanelManager.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;

namespace {

struct PanelScene {
    PanelScene() {
        engine::SceneObject& canvas = game.World().CreateObject("Canvas");
        canvas.Add<engine::Canvas>();
        engine::SceneObject& object = game.World().CreateObject("Panel", &canvas);
        group = &object.Add<engine::CanvasGroup>();
        panel = &object.Add<MenuPanel>();
    }
    float Alpha() const { return group->alpha; }
    float Scale() const { return panel->GetTransform().LocalScale().x; }

    testing_support::GameWorld game;
    engine::CanvasGroup* group = nullptr;
    MenuPanel* panel = nullptr;
};

}  // namespace

TEST(MenuPanel, RiseFadesInOverTenPhysicsStepsAndDescendStopsInputAtOnce) {
    PanelScene s;
    s.panel->Descend(false);
    EXPECT_FLOAT_EQ(s.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(s.Scale(), 0.9f);
    EXPECT_FALSE(s.group->interactable);
    EXPECT_FALSE(s.group->blocksRaycasts);

    s.panel->Rise(true);
    EXPECT_TRUE(s.group->interactable);
    EXPECT_TRUE(s.group->blocksRaycasts);
    // Frames of one physics step each: the fade begins in the next frame's routine phase.
    s.game.Frames(1, 0.02f);
    EXPECT_NEAR(s.Alpha(), 0.1f, 1e-4f);
    EXPECT_NEAR(s.Scale(), 1.0f, 1e-4f);
    s.game.Frames(8, 0.02f);
    EXPECT_LT(s.Alpha(), 1.0f);
    s.game.Frames(1, 0.02f);
    EXPECT_NEAR(s.Alpha(), 1.0f, 1e-4f);

    s.panel->Descend(true);
    EXPECT_FALSE(s.group->interactable);
    EXPECT_FALSE(s.panel->active);
    s.game.Frames(12, 0.02f);
    EXPECT_LE(s.Alpha(), 1e-4f);
    EXPECT_NEAR(s.Scale(), 0.9f, 1e-4f);
}

TEST(MenuPanel, ADescendDuringARiseWinsWhateverThePhaseOfThePhysicsSteps) {
    // With four frames per physics step, one of these offsets puts the descend between a step
    // and the next frame, where an unstopped rise would keep undoing the fade-out.
    for (int offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        PanelScene s;
        s.panel->Descend(false);
        s.panel->Rise(true);
        s.game.Frames(12 + offset, 0.005f);
        ASSERT_GT(s.Alpha(), 0.0f);
        ASSERT_LT(s.Alpha(), 1.0f);
        s.panel->Descend(true);
        s.game.Frames(200, 0.005f);
        EXPECT_LE(s.Alpha(), 1e-4f);
        EXPECT_NEAR(s.Scale(), 0.9f, 1e-4f);

        // And the other way round: a rise during a descend ends fully shown.
        s.panel->Rise(true);
        s.game.Frames(10 + offset, 0.005f);
        s.panel->Descend(true);
        s.game.Frames(3, 0.005f);
        s.panel->Rise(true);
        s.game.Frames(200, 0.005f);
        EXPECT_GE(s.Alpha(), 1.0f - 1e-4f);
        EXPECT_NEAR(s.Scale(), 1.0f, 1e-4f);
    }
}

TEST(MenuPanel, TheMenuOpensOnItsFirstPageAndAButtonSwitchesPagesAfterTheWait) {
    testing_support::GameWorld game;
    game.Load(0);
    auto& manager = menutest::Find<MenuPanelManager>(game, "Panels");
    ASSERT_EQ(manager.menuPanels.size(), 4u);
    auto group = [&](int i) { return manager.menuPanels[i]->canvasGroup; };
    auto scale = [&](int i) { return manager.menuPanels[i]->GetTransform().LocalScale().x; };
    // Frames of one physics step each. A fade of ten steps shows nine values between 0 and 1.
    auto fade = [&](int panel, int frames) {
        int between = 0;
        for (int i = 0; i < frames; ++i) {
            game.Frames(1, 0.02f);
            const float alpha = group(panel)->alpha;
            if (alpha > 1e-4f && alpha < 1.0f - 1e-4f)
                ++between;
        }
        return between;
    };

    EXPECT_EQ(fade(0, 20), 9);
    EXPECT_NEAR(group(0)->alpha, 1.0f, 1e-4f);
    EXPECT_NEAR(scale(0), 1.0f, 1e-4f);
    EXPECT_TRUE(group(0)->interactable);
    for (int i : {1, 2}) {
        EXPECT_FLOAT_EQ(group(i)->alpha, 0.0f);
        EXPECT_FLOAT_EQ(scale(i), 0.9f);
        EXPECT_FALSE(group(i)->interactable);
    }

    menutest::StopSounds();
    ASSERT_TRUE(menutest::Click(game, "ShopButton"));
    EXPECT_TRUE(menutest::SoundPlaying("click"));
    EXPECT_FALSE(group(0)->interactable);
    EXPECT_EQ(manager.currentPanel, manager.menuPanels[1]);
    // The shop stays hidden for the wait, then rises.
    int hidden = 0;
    while (group(1)->alpha == 0.0f && hidden < 100) {
        game.Frames(1, 0.02f);
        ++hidden;
    }
    EXPECT_NEAR(hidden * 0.02f, manager.waitBetweenChange, 0.045f);
    EXPECT_TRUE(group(1)->interactable);
    EXPECT_EQ(fade(1, 20), 8);
    EXPECT_NEAR(group(1)->alpha, 1.0f, 1e-4f);
    EXPECT_LE(group(0)->alpha, 1e-4f);
}
