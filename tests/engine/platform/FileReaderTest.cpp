/*
 * Checks that reading a file yields either its exact bytes or a status saying why not, without
 * hanging on special files or going past a byte limit. The first test fills a folder with one
 * entry of each sort and reads them all with a limit of 64; the second uses /proc, where the size
 * cannot be known before reading.
 */
#include "engine/platform/FileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using engine::FileReader;
using engine::FileText;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(FileReader, ReadsOnlyRegularFilesUpToTheLimit) {
    testsupport::TempFolder dir;
    const fs::path small = dir.Path() / "small.txt";
    // The length is given because the literal holds a zero byte; without it the string would end
    // after `a`.
    WriteFile(small, std::string("a\0b\r\n", 5));
    // The limit is inclusive: 64 bytes are read whole, and 65 give TooLarge with no text at all.
    WriteFile(dir.Path() / "exact", std::string(64, 'x'));
    WriteFile(dir.Path() / "over", std::string(65, 'x'));
    fs::create_symlink(small, dir.Path() / "link");
    fs::create_directory(dir.Path() / "folder");
    // Opening a FIFO for reading waits for a writer unless the reader takes care.
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    // Links are followed before the type is judged, so this one counts as a device while `link`
    // reads like small.txt.
    fs::create_symlink("/dev/zero", dir.Path() / "endless");

    struct Case {
        const char* name;
        FileText::Status status;
        std::string text;
    };
    const Case cases[] = {
        {"small.txt", FileText::Status::Read, std::string("a\0b\r\n", 5)},
        {"link", FileText::Status::Read, std::string("a\0b\r\n", 5)},
        {"exact", FileText::Status::Read, std::string(64, 'x')},
        {"over", FileText::Status::TooLarge, ""},
        {"missing", FileText::Status::Missing, ""},
        {"folder", FileText::Status::NotRegular, ""},
        {"fifo", FileText::Status::NotRegular, ""},
        {"endless", FileText::Status::NotRegular, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileText read = FileReader::Read((dir.Path() / c.name).string(), 64);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.Ok(), read.problem.empty());
    }
}

TEST(FileReader, FileWhoseSizeIsNotKnownAheadIsStillCut) {
    // Files under /proc report a size of 0 but hold more.
    const FileText status = FileReader::Read("/proc/self/status", 16);
    // A check of the reported size alone would let this through, since 0 is below 16; the limit
    // has to hold for the bytes really read.
    EXPECT_EQ(status.status, FileText::Status::TooLarge);
    EXPECT_EQ(status.problem, "is larger than 16 bytes");
    const FileText whole = FileReader::Read("/proc/self/status");
    ASSERT_TRUE(whole.Ok());
    EXPECT_NE(whole.text.find("Name:"), std::string::npos);
}
