/*
 * Checks the audio system at its outputs: how much it renders per frame, what happens without a
 * usable device, and what SaveWav writes. The loopback tests compare recorded frames or file bytes
 * with the samples held in memory. The others use a missing device or a silent output, and capture
 * the log from before the system is created so that its messages are counted too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioTestKit.h"
#include "engine/platform/LogCapture.h"

using namespace engine;
using audiotest::LoopbackWorld;
using audiotest::SineClip;

TEST(AudioSystem, RendersRealTimeAndCarriesFractionsOfASample) {
    LoopbackWorld w;
    // 44.1 samples per frame: dropping the fraction would lose 100 samples in a second.
    for (int i = 0; i < 1000; ++i)
        w.world.Frame(0.001f);
    EXPECT_NEAR(static_cast<double>(w.audio.RecordedFrames()), 44100.0, 1.0);
    EXPECT_NEAR(w.audio.RecordedSeconds(), 1.0f, 1e-4f);
}

TEST(AudioSystem, MissingDeviceLeavesTheGameSilentAfterOneLogLine) {
    LogCapture log;
    World world;
    AudioSystemDef def;
    def.output = AudioOutput::Device;
    def.deviceName = "no such output device";
    AudioSystem& audio = world.AddSystem<AudioSystem>(def);
    EXPECT_TRUE(audio.IsSilent());
    // The count is taken right after creation and checked again at the end, so a message from any
    // call in between would fail the test.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 1u);

    // Everything still works; a played clip even ends on time.
    AudioSourceDef sourceDef;
    sourceDef.clip = SineClip(440.0f, 0.25f);
    sourceDef.playOnAwake = false;
    SceneObject& object = world.CreateObject("sounds");
    AudioSource& source = object.Add<AudioSource>(sourceDef);
    AudioReverbFilter& reverb = object.Add<AudioReverbFilter>();
    audio.SetMasterVolume(0.5f);
    source.SetVolume(0.3f);
    source.SetPitch(1.5f);
    reverb.SetEnabled(false);
    reverb.SetEnabled(true);
    // Pitch goes back to 1 before Play, so the clip lasts its plain 0.25 s: still playing after 12
    // frames (0.2 s), finished after 18 (0.3 s).
    source.SetPitch(1.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 12; ++i)
        world.Frame(audiotest::frameSeconds);
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 6; ++i)
        world.Frame(audiotest::frameSeconds);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.RecordedFrames(), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(AudioSystem, SavesTheRecordingAsSixteenBitStereoWav) {
    LoopbackWorld w;
    AudioSource& source = w.AddSource(SineClip(440.0f, 0.5f));
    source.Play();
    w.Run(0.5f);
    const auto path = std::filesystem::temp_directory_path() / "tiltstreak_audio_save_test.wav";
    ASSERT_TRUE(w.audio.SaveWav(path.string()));

    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);
    // A 44-byte header, then 4 bytes per frame: two channels of two bytes each.
    ASSERT_EQ(bytes.size(), 44 + w.audio.RecordedFrames() * 4);
    // WAV numbers are stored low byte first, so they are put together byte by byte, whatever the
    // byte order of the machine.
    auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(22), 2);       // channels
    EXPECT_EQ(u32(24), 44100u);  // frames per second
    EXPECT_EQ(u16(34), 16);      // bits per sample
    EXPECT_EQ(u32(40), w.audio.RecordedFrames() * 4);
    // Sample 1000 of the left channel, as written.
    const float expected = w.audio.Recording()[2000];
    const int16_t written = static_cast<int16_t>(u16(44 + 4000));
    // The allowed difference is about two steps of a 16-bit sample, which leaves room for
    // rounding.
    EXPECT_NEAR(written / 32767.0f, expected, 1.0f / 16000.0f);
    EXPECT_GT(std::abs(expected), 0.0f);

    EXPECT_FALSE(w.audio.SaveWav("/nonexistent-dir/x.wav"));
}

// A run asked to record on an output that cannot (no loopback mixer) must not hand back an empty
// file as the recording.
TEST(AudioSystem, AnOutputThatRecordsNothingWritesNoFile) {
    LogCapture log;
    World world;
    AudioSystemDef def;
    def.output = AudioOutput::Silent;
    def.record = true;
    AudioSystem& audio = world.AddSystem<AudioSystem>(def);
    world.Frame(audiotest::frameSeconds);
    const auto path = std::filesystem::temp_directory_path() / "tiltstreak_audio_nothing_test.wav";
    // A file left by an earlier run would make the check for its absence fail. Removing a path
    // that does not exist is not an error.
    std::filesystem::remove(path);
    EXPECT_FALSE(audio.SaveWav(path.string()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(log.ErrorCount(), 1u);
}
