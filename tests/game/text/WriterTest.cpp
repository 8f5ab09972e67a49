/*
 * Tests the typewriter: its timing, its effect tags, its sound, and how it continues and finishes.
 * WriterScene builds a small scene with a label, the three effects, a hidden "Resume" indicator
 * and a Writer whose sentence keys resolve through a translation table. A test calls Build first,
 * as this creates the scene and fills the pointers the other helpers use. It then steps frames
 * until the indicator shows, presses Space to go on, and looks at the label, the ranges, the
 * recorded audio or the count of finish events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/ui/UI.h"
#include "game/audio/AudioManager.h"
#include "game/text/JellyText.h"
#include "game/text/MultiLang.h"
#include "game/text/ShakeText.h"
#include "game/text/WobblyText.h"
#include "game/text/Writer.h"
#include "support/GameWorld.h"

using namespace engine;
using namespace tiltstreak;

namespace {

constexpr int sceneIndex = 94;
// Frames of 1/64 s and pauses of 1/16 s add up exactly.
constexpr float frameSeconds = 1.0f / 64.0f;
// Four frames per letter, and the start pause below is 16 frames.
constexpr float letterSeconds = 1.0f / 16.0f;
constexpr float startSeconds = 0.25f;

// A short click, so every play of the typing sound is a separate burst in the mix.
AudioClip Click() {
    // Integer division gives 220 samples, about 5 ms, as a square wave that flips every 20
    // samples. That is well below the 62.5 ms between letters, so clicks of neighbouring letters
    // do not run together.
    std::vector<float> samples(44100 / 200);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 20) % 2 == 0 ? 0.8f : -0.8f;
    return AudioClip("click", std::move(samples), 44100);
}

// Bursts in the left channel: runs of sound with at least 10 ms of silence between them.
int Bursts(const std::vector<float>& stereo, int rate) {
    int bursts = 0;
    // Starts with a full second of silence, so the very first sound counts as a burst.
    size_t quiet = static_cast<size_t>(rate);
    // Steps by two because the samples of the left and right channel alternate.
    for (size_t i = 0; i < stereo.size(); i += 2) {
        if (std::abs(stereo[i]) > 0.05f) {
            // At 44100 Hz this asks for more than 441 quiet samples, so short dips within a click
            // do not split it.
            if (quiet > static_cast<size_t>(rate / 100))
                ++bursts;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return bursts;
}

class WriterScene : public ::testing::Test {
protected:
    WriterScene() : game(RecordingEngine()) {}
    // The translation table is static and outlives the fixture, so it is emptied for the tests
    // that follow.
    ~WriterScene() override { MultiLang::Fields.reset(); }

    static GameEngineDef RecordingEngine() {
        GameEngineDef def;
        def.recordAudio = true;
        return def;
    }
    // The sentences are the translations of "s0", "s1", ...
    void Build(const std::vector<std::string>& sentences,
               const std::function<void(Writer&)>& configure = {}) {
        MultiLang::Table table;
        for (size_t i = 0; i < sentences.size(); ++i)
            table["s" + std::to_string(i)] = sentences[i];
        MultiLang::Fields = table;
        // The scene builder copies the sentences but holds configure by reference. It must
        // therefore run before Build returns, which the load at the end ensures.
        game.World().RegisterScene(sceneIndex, [&, sentences](World& w) {
            auto& audio = w.CreateObject("Audio").Add<GameArchitecture::AudioManager>();
            audio.sounds.push_back({"type", Click(), 1.0f, 1.0f, {}});
            SceneObject& canvas = w.CreateObject("Canvas");
            canvas.Add<Canvas>();
            SceneObject& labelObject = w.CreateObject("Label", &canvas);
            labelObject.Add<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {1000, 400}, {40, 800});
            label = &labelObject.Add<RichText>("", 48.0f);
            wobbly = &labelObject.Add<WobblyText>();
            shake = &labelObject.Add<ShakeText>();
            jelly = &labelObject.Add<JellyText>();
            SceneObject& box = w.CreateObject("Box", &canvas);
            resume = &w.CreateObject("Resume", &box);
            // Starts hidden, since UntilResume takes a visible indicator to mean that the sentence
            // is complete.
            resume->SetActive(false);
            writer = &box.Add<Writer>();
            for (size_t i = 0; i < sentences.size(); ++i)
                writer->sentenceKeys.push_back("s" + std::to_string(i));
            writer->waitBetweenLetters = letterSeconds;
            writer->waitAtTheStart = startSeconds;
            writer->soundName = "type";
            writer->writerText = label;
            writer->AfterEvent.AddListener([this] { ++finished; });
            // Runs after the defaults above, so a test can override any of them; an empty function
            // is skipped.
            if (configure)
                configure(*writer);
        });
        game.Load(sceneIndex);
    }
    void Frames(int n) { game.Frames(n, frameSeconds); }
    // Runs until the continue indicator shows; the scaled seconds that took, or -1.
    float UntilResume(float limit = 10.0f) {
        const float from = Time::time();
        while (!resume->ActiveSelf() && Time::time() - from < limit)
            Frames(1);
        return resume->ActiveSelf() ? Time::time() - from : -1.0f;
    }
    // Runs two frames: one handles the press, and the other already belongs to the next sentence.
    void PressSpace() {
        game.Input().Tap(Key::Space);
        Frames(2);
    }

    testing_support::GameWorld game;
    RichText* label = nullptr;
    WobblyText* wobbly = nullptr;
    ShakeText* shake = nullptr;
    JellyText* jelly = nullptr;
    SceneObject* resume = nullptr;
    Writer* writer = nullptr;
    int finished = 0;
};

struct TimingCase {
    const char* sentence;
    // Typed characters and stopper characters among them.
    int letters;
    int stoppers;
};

class WriterTiming : public WriterScene, public ::testing::WithParamInterface<TimingCase> {};

}  // namespace

TEST_P(WriterTiming, ASentenceTakesAPausePerLetterAndFourAfterEachStopper) {
    const TimingCase c = GetParam();
    Build({c.sentence, c.sentence});
    // A stopper costs four letter pauses, its own and three more. "No, wait!" has 9 letters and 2
    // stoppers, so it takes (9 + 6) / 16 = 0.9375 s, plus 0.25 s at the start.
    const float letters = static_cast<float>(c.letters + 3 * c.stoppers) * letterSeconds;
    EXPECT_NEAR(UntilResume(), startSeconds + letters, 1e-4f) << c.sentence;
    EXPECT_EQ(label->GetText(), c.sentence);
    PressSpace();
    // The second sentence has no start pause; the press frame itself is counted out.
    EXPECT_NEAR(UntilResume() + 1 * frameSeconds, letters, 1e-4f) << c.sentence;
}

INSTANTIATE_TEST_SUITE_P(Sentences, WriterTiming,
                         ::testing::Values(TimingCase{"abcd", 4, 0}, TimingCase{"a b", 3, 0},
                                           TimingCase{"No, wait!", 9, 2},
                                           TimingCase{"?.,!", 4, 4}));

struct TagCase {
    const char* sentence;
    const char* shown;
    // The ranges each effect holds at the end: wobbly, shake, jelly.
    std::vector<std::string> wobbly, shake, jelly;
};

class WriterTags : public WriterScene, public ::testing::WithParamInterface<TagCase> {};

TEST_P(WriterTags, EffectTagsBecomeRangesOfLabelCharactersAndOtherTagsGoToTheLabel) {
    const TagCase& c = GetParam();
    Build({c.sentence});
    std::vector<std::vector<std::string>> seen;
    while (!resume->ActiveSelf() && Time::time() < 10.0f) {
        Frames(1);
        // Keeps a copy only when the ranges differ from the last one kept, which leaves the
        // sequence of changes without repeats.
        if (seen.empty() || seen.back() != wobbly->indexs)
            seen.push_back(wobbly->indexs);
    }
    EXPECT_EQ(label->GetText(), c.shown);
    EXPECT_EQ(wobbly->indexs, c.wobbly);
    EXPECT_EQ(shake->indexs, c.shake);
    EXPECT_EQ(jelly->indexs, c.jelly);
    // Wrapped in a string so that the text is compared and not the two pointers.
    if (c.sentence == std::string("Hi <wobbly>there</wobbly>!")) {
        const std::vector<std::vector<std::string>> steps = {{}, {"3:"}, {"3:8"}};
        EXPECT_EQ(seen, steps) << "the range opens at 3 while typing, then closes at 8";
    }
}

// Ranges count the characters the label shows, across all effects: in the fourth case x is 0 and y
// is 1. A tag left unclosed, like the second jelly one, keeps its range open as "2:".
INSTANTIATE_TEST_SUITE_P(
    Sentences, WriterTags,
    ::testing::Values(TagCase{"Hi <wobbly>there</wobbly>!", "Hi there!", {"3:8"}, {}, {}},
                      // The bold tag's length is taken off like any tag's: no shift.
                      TagCase{"<b>Hi</b> <shake>you</shake>", "<b>Hi</b> you", {}, {"3:6"}, {}},
                      TagCase{"<jelly>a</jelly>b<jelly>c", "abc", {}, {}, {"0:1", "2:"}},
                      TagCase{"<shake>x</shake><wobbly>y</wobbly>", "xy", {"1:2"}, {"0:1"}, {}},
                      // A "<" that never closes hides the rest of the sentence.
                      TagCase{"ab<c d", "ab", {}, {}, {}},
                      // A lead byte without its continuation bytes is one character of its own:
                      // it must not swallow the tag that follows it.
                      TagCase{"\xFD<wobbly>x</wobbly>", "\xFDx", {"1:2"}, {}, {}}));

// The two sentences "abc" and "d e" have three characters each, blank included: 2 bursts for one
// sound per sentence and 6 for one per letter. With playSound off, eachLetter has no effect.
struct SoundCase {
    bool playSound;
    bool eachLetter;
    int bursts;
};

class WriterSound : public WriterScene, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(WriterSound, TypingSoundOncePerSentencePerLetterOrNever) {
    const SoundCase c = GetParam();
    Build({"abc", "d e"}, [&](Writer& w) {
        w.playSound = c.playSound;
        w.playSoundEachLetter = c.eachLetter;
    });
    UntilResume();
    PressSpace();
    UntilResume();
    // An eighth of a second more, so that the last click reaches the recording.
    Frames(8);
    EXPECT_EQ(Bursts(game.Engine().Audio().Recording(), game.Engine().Audio().SampleRate()),
              c.bursts);
}

INSTANTIATE_TEST_SUITE_P(Settings, WriterSound,
                         ::testing::Values(SoundCase{true, false, 2}, SoundCase{true, true, 6},
                                           SoundCase{false, true, 0}, SoundCase{false, false, 0}));

TEST_F(WriterScene, OnlySpaceContinuesAndOnePressAfterTheLastSentenceFinishes) {
    Build({"ab", "cd"});
    UntilResume();
    game.Input().TapPointer({270, 480});
    Frames(20);
    EXPECT_EQ(label->GetText(), "ab") << "a touch never continues the writer";
    EXPECT_TRUE(resume->ActiveSelf());

    PressSpace();
    EXPECT_FALSE(resume->ActiveSelf());
    UntilResume();
    EXPECT_EQ(label->GetText(), "cd");
    EXPECT_EQ(finished, 0);
    // The press after the last sentence hides the indicator and raises the event; the 30 further
    // frames below show that it is not raised again.
    PressSpace();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(resume->ActiveSelf());
    EXPECT_EQ(label->GetText(), "cd") << "the label keeps the last sentence";
    Frames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(WriterScene, WithoutPlayEventTheWriterEndsSilentlyAndAMissingKeyTypesNothing) {
    Build({"ab"}, [](Writer& w) {
        w.playEvent = false;
        // Put in front of "s0", so the missing key is the first sentence and "ab" the second. The
        // indicator is then due after the start pause alone.
        w.sentenceKeys.insert(w.sentenceKeys.begin(), "no_such_key");
    });
    EXPECT_NEAR(UntilResume(), startSeconds, 1e-4f) << "an empty sentence shows the indicator at once";
    PressSpace();
    UntilResume();
    PressSpace();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(resume->ActiveSelf());
}
