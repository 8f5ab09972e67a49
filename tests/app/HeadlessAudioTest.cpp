/*
 * Runs the built program through the shell and judges it by its exit status and by the size of the
 * sound file it leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

TEST(HeadlessAudio, AudioWavRecordsTheRunsRealTimeAsStereoSixteenBit) {
    testsupport::TempFolder folder;
    const std::string wav = (folder.Path() / "run.wav").string();
    const std::string command = std::string("'") + TILTSTREAK_BINARY +
                                "' --headless --frames 30 --fps 60 --data-dir '" + folder.String() +
                                "' --audio-wav '" + wav + "' >/dev/null 2>&1";
    // The size means something only after a run that succeeded: 44 bytes of header and 88200 of
    // sound make 88244.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // 30 frames at 60 fps: half a second at 44100 frames per second, 4 bytes a frame.
    EXPECT_EQ(std::filesystem::file_size(wav), 44u + 22050u * 4u);

    // A sound file whose folder does not exist must fail the run.
    const std::string unwritable = std::string("'") + TILTSTREAK_BINARY +
                                   "' --headless --frames 1 --data-dir '" + folder.String() +
                                   "' --audio-wav /nonexistent-dir/run.wav >/dev/null 2>&1";
    EXPECT_NE(std::system(unwritable.c_str()), 0);
}
