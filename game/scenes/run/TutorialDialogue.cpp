#include "game/scenes/run/TutorialDialogue.h"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/UI.h"
#include "game/gameplay/Game.h"
#include "game/player/Steering.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/Hud.h"
#include "game/text/DialogueManager.h"
#include "game/text/JellyText.h"
#include "game/text/ShakeText.h"
#include "game/text/TextTranslator.h"
#include "game/text/WobblyText.h"
#include "game/text/Writer.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using W = Widgets;

namespace {

// The sentences in the order the boxes show them (keys of the language files); the front end may
// swap the first for one that names its own controls.
constexpr std::array<const char*, 3> sentenceKeys = {"tutorial_tilt", "tutorial_catch",
                                                     "tutorial_dodge"};
// The menu's ink, a little see-through so the field shows behind the box.
const Color boxColor{0.17f, 0.18f, 0.26f, 0.9f};
const Color hintColor = Color::FromBytes(0xFF, 0xD1, 0x66);
// Seconds (scaled) of a box's pop-in and of its closing; equal, so that the wait the dialogue
// reads when "end" is sent (the state shown until then) covers the closing animation.
constexpr float boxAnimationSeconds = 0.3f;
// Seconds (scaled) after which the tutorial hides itself however far it got.
constexpr float tutorialSeconds = 20.0f;

std::shared_ptr<const engine::AnimatorController> BoxAnimation() {
    static const auto controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("open").Clip(
            engine::AnimationClip("box_open")
                .Scale("", {{0.0f, {0.6f, 0.6f, 1}}, {boxAnimationSeconds, {1, 1, 1}}}));
        b.State("close").Clip(
            engine::AnimationClip("box_close")
                .Scale("", {{0.0f, {1, 1, 1}}, {boxAnimationSeconds, {1, 0, 1}}}));
        b.From("open").To("close").OnTrigger("end");
        return b.Build();
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> TimeOut() {
    static const auto controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("shown").Clip(engine::AnimationClip("tutorial_timeout")
                                  .Active("", {{0.0f, true}, {tutorialSeconds, false}}));
        return b.Build();
    }();
    return controller;
}

// A finger or mouse held on the field steers whatever the front end's own controls are.
std::string SteerKey(const std::string& frontEndKey) {
    return Steering::Load().drag ? "tutorial_drag" : frontEndKey;
}

SceneObject& Box(engine::World& world, SceneObject& root, int index, const std::string& steerKey,
                 const std::string& continueKey) {
    SceneObject& box = W::Element(world, root, "Box" + std::to_string(index), {.size = {920, 300}});
    box.Add<engine::Image>(engine::SpriteArt::RoundedBox(920, 300, 40), boxColor);
    box.Add<engine::Animator>(BoxAnimation());

    // Above the continue hint in the bottom corner, so a third line cannot run into it.
    SceneObject& text = W::Element(world, box, "Text", {.size = {840, 190}, .position = {0, 31}});
    auto& label = W::AddLabel(text, {.fontSize = 50});
    // The wobble rebuilds the label's mesh each frame, so it goes first: the shake and jelly
    // then move fresh vertices instead of piling up.
    text.Add<WobblyText>();
    auto& shake = text.Add<ShakeText>();
    shake.sinTime = 30.0f;
    shake.cosTime = 25.0f;
    text.Add<JellyText>();

    SceneObject& resume = W::Element(world, box, "Resume",
                                     {.size = {420, 60}, .position = {-230, 40}, .anchor = {1, 0}});
    auto& hint = resume.Add<engine::RichText>(engine::RichTextDef{
        .fontSize = 34,
        .color = hintColor,
        .horizontal = engine::HorizontalAlignment::Right,
        .vertical = engine::VerticalAlignment::Middle,
    });
    W::FitToBox(hint);
    W::Translate(resume, continueKey);
    resume.SetActive(false);

    auto& writer = box.Add<Writer>();
    writer.sentenceKeys = {index == 0 ? SteerKey(steerKey)
                                      : sentenceKeys[static_cast<size_t>(index)]};
    writer.waitBetweenLetters = 0.035f;
    writer.waitAtTheStart = boxAnimationSeconds;
    writer.soundName = "type";
    writer.playSoundEachLetter = true;
    writer.minPitch = 0.9f;
    writer.maxPitch = 1.2f;
    writer.writerText = label;
    // A tap on the box moves on as Space does: a phone has no keys.
    const engine::Ref<Writer> writerRef = writer;
    box.Add<engine::Button>().onClick.AddListener([writerRef] {
        if (writerRef)
            writerRef->Continue();
    });
    // Only the first box starts shown; the dialogue shows the others in turn.
    box.SetActive(index == 0);
    return box;
}

}  // namespace

void TutorialDialogue::Build(engine::World& world, const Hud& hud, Game& game,
                             const std::string& steerKey, const std::string& continueKey) {
    // Low on the screen, below the platform the player starts on; nothing is launched while the
    // boxes are up, so no hazard comes from under it.
    SceneObject& root = W::Element(world, *hud.root, "Tutorial",
                                   {.size = {920, 300}, .position = {0, 250}, .anchor = W::bottom});
    auto& dialogue = root.Add<DialogueManager>();
    root.Add<engine::Animator>(TimeOut());
    const engine::Ref<DialogueManager> ref = dialogue;
    constexpr int last = static_cast<int>(sentenceKeys.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        Writer* writer = Box(world, root, i, steerKey, continueKey).Get<Writer>();
        writer->AfterEvent.AddListener([ref, i] {
            if (!ref)
                return;
            if (i < last)
                ref->Next();
            else
                ref->Finish();
        });
    }
    game.tutorial = root;
}

}  // namespace tiltstreak
