// The typewriter reads inline effect tags out of translated sentences, which come from language
// files. It must type every sentence to its end, whatever tags it holds, and never show one.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "FuzzEngine.h"
#include "engine/ui/UI.h"
#include "game/text/JellyText.h"
#include "game/text/MultiLang.h"
#include "game/text/ShakeText.h"
#include "game/text/WobblyText.h"
#include "game/text/Writer.h"

using namespace tiltstreak;

namespace {

constexpr int scene = 50;
constexpr size_t longest = 400;

struct Stage {
    GameEngine engine;
    engine::Ref<engine::RichText> label;
    engine::Ref<Writer> writer;
    int finished = 0;

    Stage() : engine(fuzz::SilentEngine()) {
        engine.World().RegisterScene(scene, [this](engine::World& w) {
            engine::SceneObject& canvas = w.CreateObject("Canvas");
            canvas.Add<engine::Canvas>();
            engine::SceneObject& text = w.CreateObject("Label", &canvas);
            text.Add<engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {600, 400}, {40, 800});
            label = &text.Add<engine::RichText>("", 40.0f);
            text.Add<WobblyText>();
            text.Add<ShakeText>();
            text.Add<JellyText>();
            engine::SceneObject& box = w.CreateObject("Box", &canvas);
            w.CreateObject("Resume", &box).SetActive(false);
            Writer& typing = box.Add<Writer>();
            typing.sentenceKeys = {"s0"};
            typing.waitBetweenLetters = 0.0f;
            typing.playSound = false;
            typing.writerText = label;
            typing.AfterEvent.AddListener([this] { ++finished; });
            writer = &typing;
        });
    }
};

bool HasEffectWord(std::string_view tag) {
    return tag.find("wobbly") != std::string_view::npos ||
           tag.find("shake") != std::string_view::npos ||
           tag.find("jelly") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > longest)
        return 0;
    const std::string sentence(fuzz::AsText(data, size));
    Stage& stage = fuzz::TheStage<Stage>();
    MultiLang::Fields = MultiLang::Table{{"s0", sentence}};
    stage.finished = 0;
    stage.engine.World().LoadSceneNow(scene);
    // One character a frame at most, two frames for punctuation, then the two continue presses.
    const int budget = 2 * static_cast<int>(size) + 40;
    std::string shown;
    for (int frame = 0; frame < budget && stage.finished == 0; ++frame) {
        if (frame % 2 == 0)
            stage.engine.Scripted()->Tap(engine::Key::Space);
        stage.engine.World().Frame(1.0f / 60.0f);
        if (stage.label)
            shown = stage.label->GetText();
    }
    FUZZ_CHECK(stage.finished == 1);
    // Every "<" on the label starts a tag the writer passed on; effect tags never reach it.
    for (size_t at = shown.find('<'); at != std::string::npos; at = shown.find('<', at + 1)) {
        const size_t close = shown.find('>', at);
        FUZZ_CHECK(close != std::string::npos);
        FUZZ_CHECK(!HasEffectWord(std::string_view(shown).substr(at, close - at + 1)));
    }
    return 0;
}
