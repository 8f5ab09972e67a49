#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sends lines to the file only, and closes it again at the end.
struct QuietFileLog {
    QuietFileLog() { Log::SetStderr(false); }
    ~QuietFileLog() {
        Log::CloseFile();
        Log::SetStderr(true);
    }
};

}  // namespace

TEST(LogFile, SomethingOtherThanAFileInItsPlaceIsRefusedWithoutWaiting) {
    testsupport::TempFolder dir;
    const fs::path fifo = dir.Path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.Path() / "folder.txt");
    for (const fs::path& path : {fifo, dir.Path() / "folder.txt"}) {
        SCOPED_TRACE(path.string());
        QuietFileLog quiet;
        engine::LogCapture log;
        // A FIFO without a reader would hold a plain open for writing for ever.
        Log::OpenFile(path.string());
        Log::Info("still logged");
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_EQ(log.CountContaining(path.string() + " is not a regular file"), 1u);
        EXPECT_TRUE(log.Contains("still logged"));
    }
}

TEST(LogFile, AFullLogIsRotatedOnceSoTheFilesStayBounded) {
    testsupport::TempFolder dir;
    const fs::path file = dir.Path() / "log.txt";
    const fs::path older = dir.Path() / "log.txt.1";
    const std::string earlier(Log::maxFileBytes, 'e');
    std::ofstream(file, std::ios::binary) << earlier;
    QuietFileLog quiet;

    // A full log found at the start is moved aside before anything is added.
    Log::OpenFile(file.string());
    Log::Info("first line of this run");
    EXPECT_EQ(ReadFile(older), earlier);
    EXPECT_EQ(ReadFile(file), "I first line of this run\n");

    // While the game runs: never more than the limit in each file, and the latest lines kept.
    const std::string line(1000, 'x');
    uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        Log::Info(line + std::to_string(i));
        largest = std::max(largest, fs::file_size(file));
    }
    EXPECT_LE(largest, Log::maxFileBytes);
    Log::Info("last line");
    const std::string current = ReadFile(file);
    EXPECT_LE(current.size(), Log::maxFileBytes);
    EXPECT_LE(fs::file_size(older), Log::maxFileBytes + line.size() + 16);
    EXPECT_TRUE(current.ends_with("I last line\n"));
    EXPECT_EQ(ReadFile(older).find('e'), std::string::npos);
    // No line is ever split between the two files.
    EXPECT_TRUE(current.starts_with("I x"));

    // One line far larger than a log is cut short in the file.
    Log::Info(std::string(3 * Log::maxFileBytes, 'h'));
    EXPECT_LE(fs::file_size(file), Log::maxFileBytes);
}
