/*
 * Checks how far the text effects move a label's vertices and which characters their ranges pick.
 * The parameterised test hands the same "start:end" entries to each effect in turn, runs one frame
 * and compares the corners of the visible characters with a shift computed from that frame's time.
 * The remaining tests cover the bookkeeping of ranges, text typed after a range opened, the phase
 * between neighbours and a paused game. Where a shift is measured, the undisturbed vertices are
 * read first, then one frame runs, then they are read again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/text/JellyText.h"
#include "game/text/ShakeText.h"
#include "game/text/WobblyText.h"
#include "support/TextLabelScene.h"

using namespace engine;
using namespace tiltstreak;
using testing_support::TextLabelScene;

namespace {

// "abc de": six characters, the blank at 3 owns no vertices.
constexpr const char* labelText = "abc de";

enum class Effect { Wobbly, Shake, Jelly };

const char* Name(Effect e) {
    return e == Effect::Wobbly ? "wobbly" : e == Effect::Shake ? "shake" : "jelly";
}

// Sets the two shake speeds to 7 and 11, the same numbers Expected uses, so both places must
// change together. Jelly leaves the switch and is added by the final return, which gives every
// path a return value.
TextEffect& AddEffect(SceneObject& object, Effect effect) {
    switch (effect) {
        case Effect::Wobbly:
            return object.Add<WobblyText>();
        case Effect::Shake: {
            auto& shake = object.Add<ShakeText>();
            shake.sinTime = 7.0f;
            shake.cosTime = 11.0f;
            return shake;
        }
        case Effect::Jelly:
            break;
    }
    return object.Add<JellyText>();
}

// What one late frame at time t should add to vertex v (corner k of character c, at x).
Vector3 Expected(Effect effect, int c, int k, float x, float t) {
    // Shake and jelly shift their phase by one per character index, so character 2 at time t moves
    // as character 0 does at t + 2. Wobbly ignores the index and takes its phase from the vertex's
    // x instead: corners 100 units apart are 1 radian apart.
    const float time = t + static_cast<float>(c);
    switch (effect) {
        case Effect::Wobbly:
            return {0, 5.0f * std::sin(5.0f * t + 0.01f * x), 0};
        case Effect::Shake:
            return {std::sin(7.0f * time), std::cos(11.0f * time), 0};
        case Effect::Jelly:
            break;
    }
    // Jelly moves corner 0 alone; the other three corners are expected to stay at rest.
    return k == 0 ? Vector3{std::sin(4.0f * time), std::cos(3.0f * time), 0} : Vector3{};
}

// The entries given to an effect and the indices of the visible characters that must move for
// them. Character 3 is the blank, so it is left out of moved even where a range covers it.
struct RangeCase {
    std::vector<std::string> entries;
    std::set<int> moved;
};

class TextEffectRanges : public ::testing::TestWithParam<RangeCase> {};

}  // namespace

TEST_P(TextEffectRanges, EachEffectMovesTheVisibleCharactersOfItsRangesOnly) {
    for (Effect effect : {Effect::Wobbly, Effect::Shake, Effect::Jelly}) {
        TextEffect* fx = nullptr;
        // The callback stores the added effect in fx, which belongs to the scene of this pass;
        // both are made anew for the next effect, so no displacement carries over.
        TextLabelScene scene(labelText, [&](SceneObject& o) { fx = &AddEffect(o, effect); });
        scene.game.Frames(2);
        // No range has been set yet, so these are the positions without any displacement.
        const std::vector<Vector3> rest = scene.label->Vertices();
        fx->indexs = GetParam().entries;
        scene.game.Frames(1);
        // Read after the frame and before another one runs, so Expected works with the time the
        // effect itself used.
        const float t = Time::time();
        const std::vector<Vector3> moved = scene.label->Vertices();
        ASSERT_EQ(moved.size(), rest.size());
        for (int c = 0; c < scene.label->CharacterCount(); ++c) {
            if (!scene.label->IsVisible(c))
                continue;
            const bool inRange = GetParam().moved.count(c) != 0;
            const int first = scene.label->VertexIndex(c);
            for (int k = 0; k < 4; ++k) {
                const Vector3 shift =
                    inRange ? Expected(effect, c, k, rest[first + k].x, t) : Vector3{};
                EXPECT_NEAR(moved[first + k].x, rest[first + k].x + shift.x, 1e-3f)
                    << Name(effect) << " char " << c << " corner " << k;
                EXPECT_NEAR(moved[first + k].y, rest[first + k].y + shift.y, 1e-3f)
                    << Name(effect) << " char " << c << " corner " << k;
            }
        }
    }
}

// The end is exclusive: "1:3" moves 1 and 2. An end past the text, as in "4:99", stops at the last
// character, and a start past it, as in "6:", moves nothing.
INSTANTIATE_TEST_SUITE_P(Entries, TextEffectRanges,
                         ::testing::Values(RangeCase{{"1:"},
                                                     {1, 2, 4, 5}},  // open: to the last character
                                           RangeCase{{"1:3"}, {1, 2}}, RangeCase{{"4:99"}, {4, 5}},
                                           RangeCase{{"2:0"}, {2, 4, 5}},  // end 0 counts as open
                                           RangeCase{{"6:"}, {}}, RangeCase{{"3:4"}, {}},
                                           RangeCase{{"x:2"}, {0, 1}},  // not a number reads as 0
                                           RangeCase{{"0:1", "5:"}, {0, 5}}));

TEST(TextEffects, RangesCloseByTheirOwnStartAndStayClosed) {
    JellyText jelly;
    jelly.AddStartIndex(3);
    jelly.AddStartIndex(7);
    jelly.AddEndIndex(7, 9);
    jelly.AddEndIndex(3, 5);
    // The range from 3 was already closed at 5, so this second end finds nothing open and is
    // dropped. The next start at 3 appends a new entry, which the end at 8 then closes.
    jelly.AddEndIndex(3, 6);
    jelly.AddStartIndex(3);
    jelly.AddEndIndex(3, 8);
    EXPECT_EQ(jelly.indexs, (std::vector<std::string>{"3:5", "7:9", "3:8"}));
    jelly.ResetIndexs();
    EXPECT_TRUE(jelly.indexs.empty());
}

TEST(TextEffects, AnOpenRangeTakesInCharactersTypedLater) {
    ShakeText* shake = nullptr;
    TextLabelScene scene("ab", [&](SceneObject& o) {
        o.Add<WobblyText>();
        shake = &o.Add<ShakeText>();
    });
    shake->AddStartIndex(1);
    scene.game.Frames(1);
    scene.label->SetText("abcd");
    scene.label->ForceMeshUpdate();
    const std::vector<Vector3> rest = scene.label->Vertices();
    scene.game.Frames(1);
    const std::vector<Vector3> moved = scene.label->Vertices();
    const int d = scene.label->VertexIndex(3);
    // Adding both axes keeps the check meaningful in a frame where one of them happens to pass
    // near zero.
    EXPECT_GT(std::abs(moved[d].x - rest[d].x) + std::abs(moved[d].y - rest[d].y), 1e-3f);
    EXPECT_EQ(moved[0].x, rest[0].x);
}

TEST(TextEffects, NeighbouringShakeCharactersMoveOnDifferentPhases) {
    ShakeText* shake = nullptr;
    TextLabelScene scene("aaaa", [&](SceneObject& o) {
        o.Add<WobblyText>();
        shake = &o.Add<ShakeText>();
    });
    shake->AddStartIndex(0);
    scene.game.Frames(1);
    scene.label->ForceMeshUpdate();
    const std::vector<Vector3> rest = scene.label->Vertices();
    scene.game.Frames(1);
    const std::vector<Vector3> moved = scene.label->Vertices();
    // Offsets are rounded to thousandths so that they can be compared as integers. The set drops
    // duplicates, so it reaches four entries only if all four characters moved differently.
    std::set<std::pair<int, int>> offsets;
    for (int c = 0; c < 4; ++c) {
        const int v = scene.label->VertexIndex(c);
        offsets.insert({static_cast<int>(std::lround((moved[v].x - rest[v].x) * 1000)),
                        static_cast<int>(std::lround((moved[v].y - rest[v].y) * 1000))});
    }
    EXPECT_EQ(offsets.size(), 4u);
}

TEST(TextEffects, DisplacementsHoldStillWhileTheGameIsPaused) {
    std::vector<TextEffect*> effects;
    TextLabelScene scene(labelText, [&](SceneObject& o) {
        for (Effect e : {Effect::Wobbly, Effect::Shake, Effect::Jelly})
            effects.push_back(&AddEffect(o, e));
    });
    for (TextEffect* fx : effects)
        fx->AddStartIndex(0);
    scene.game.Frames(3);
    Time::SetTimeScale(0.0f);
    // Runs one frame at time scale 0 before the snapshot, so that the five frames after it are
    // compared with a frame that was itself paused.
    scene.game.Frames(1);
    const std::vector<Vector3> paused = scene.label->Vertices();
    scene.game.Frames(5);
    EXPECT_EQ(scene.label->Vertices(), paused);
    Time::SetTimeScale(1.0f);
    scene.game.Frames(1);
    EXPECT_NE(scene.label->Vertices(), paused);
}
