/*
 * Tests how a character record is written to data.txt and read back, including a crash during a
 * save, unreadable files and a folder that cannot be made. The SaveFile fixture points SaveSystem
 * at a temporary folder, and Character() plays a start of the game: adding the SaveHandler loads
 * the file over the scene's values. Tests therefore put the file in place first, call Character(),
 * and then compare the record and the captured log. What cannot be loaded is moved aside and the
 * scene's values stay.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/LogCapture.h"
#include "game/persistence/Data.h"
#include "game/persistence/SaveHandler.h"
#include "game/persistence/SaveSystem.h"
#include "support/TempFolder.h"

using namespace tiltstreak;

namespace {

// The values of a Data as a plain struct, so one comparison covers all five and a failure prints
// them together.
struct Record {
    std::string Name;
    int LV, HP, maxHP, G;
    bool operator==(const Record&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Record& r) {
        return out << '"' << r.Name << "\" " << r.LV << ' ' << r.HP << ' ' << r.maxHP << ' ' << r.G;
    }
};

Record Read(const Data& d) {
    return {d.Name, d.LV, d.HP, d.maxHP, d.G};
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveFile : public ::testing::Test {
protected:
    // SAVE_FOLDER is static and outlives a test, so it is set for each one and cleared afterwards.
    void SetUp() override { SaveSystem::SAVE_FOLDER = folder.String() + "/Saves/"; }
    void TearDown() override { SaveSystem::SAVE_FOLDER.clear(); }

    // A scene object holding a record with these values and a handler that loads over them.
    Data& Character(const Record& start) {
        engine::SceneObject& object = world.CreateObject("Character");
        Data& data = object.Add<Data>();
        data.Name = start.Name;
        data.LV = start.LV;
        data.HP = start.HP;
        data.maxHP = start.maxHP;
        data.G = start.G;
        // Added last because the handler loads as soon as it is added; values set after it would
        // overwrite the loaded ones.
        object.Add<SaveHandler>();
        return data;
    }
    std::filesystem::path SaveFilePath() const { return folder.Path() / "Saves" / "data.txt"; }
    void WriteSaveFile(const std::string& text) {
        std::filesystem::create_directories(SaveFilePath().parent_path());
        std::ofstream(SaveFilePath(), std::ios::binary) << text;
    }

    testsupport::TempFolder folder;
    engine::World world;
    engine::LogCapture log;
};

}  // namespace

TEST_F(SaveFile, FirstStartCreatesTheFolderAndKeepsTheSceneValues) {
    Data& data = Character({"Ann", 1, 2, 3, 4});
    // Starting up makes the folder but no file; that comes with the first Save().
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Saves"));
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    EXPECT_TRUE(log.Contains("No save"));
    EXPECT_EQ(Read(data), (Record{"Ann", 1, 2, 3, 4}));
}

TEST_F(SaveFile, SaveWritesOneCompactRecordThatLoadsBack) {
    Data& data = Character({"", 3, 10, 12, 50});
    SaveHandler::instance->Save();
    EXPECT_EQ(FileText(SaveFilePath()), R"({"Name":"","LV":3,"HP":10,"maxHP":12,"G":50})");
    EXPECT_TRUE(log.Contains("Saved!"));

    data.G = 51;
    // The quotes must be escaped in the file and come back unescaped.
    data.Name = "Bo \"the\" Brave";
    SaveHandler::instance->Save();
    EXPECT_EQ(FileText(SaveFilePath()),
              R"({"Name":"Bo \"the\" Brave","LV":3,"HP":10,"maxHP":12,"G":51})");
    // Only the record is left in the folder: no half-written copy beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFilePath().parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    // A second start with different values in every member, so whatever the load failed to replace
    // would show.
    Data& later = Character({"X", 9, 9, 9, 9});
    EXPECT_EQ(Read(later), (Record{"Bo \"the\" Brave", 3, 10, 12, 51}));
    EXPECT_TRUE(
        log.Contains(R"(Loaded: {"Name":"Bo \"the\" Brave","LV":3,"HP":10,"maxHP":12,"G":51})"));
}

// Lets the process write only a few bytes, so the kernel kills it in the middle of a save.
void WriteWithTinyFileLimit(const std::string& text) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Writing past 16 bytes raises SIGXFSZ, which ends the process by default. The limit cannot be
    // taken back easily, so this must run in a child process.
    rlimit tiny{16, 16};
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveSystem::Save(text);
    // Reached only if the save outlived the limit; the normal exit then fails the death test.
    std::_Exit(0);
}

// `error` stands for both effects of a refused text: one error line and the file set aside.
struct LoadCase {
    std::string text;
    Record expected;
    bool error;
};

class SaveFileLoad : public SaveFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SaveFileLoad, MatchesMembersByNameAndRefusesWhatIsNotARecord) {
    const LoadCase& c = GetParam();
    WriteSaveFile(c.text);
    Data& data = Character({"Scene", 1, 2, 3, 4});
    EXPECT_EQ(Read(data), c.expected);
    EXPECT_EQ(log.ErrorCount(), c.error ? 1u : 0u);
    if (!c.error)
        return;
    // A text that does not load is set aside before the next save can replace it.
    const std::filesystem::path aside = folder.Path() / "Saves" / "data.txt.unreadable-1";
    EXPECT_EQ(log.CountContaining("moved it to " + aside.string()), 1u);
    // Writes a new data.txt; the text set aside must still match byte for byte.
    SaveHandler::instance->Save();
    EXPECT_EQ(FileText(aside), c.text);
}

// The refused texts include 4294967296, which is 2^32 and does not fit an int. The last text gives
// its length, 20, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, SaveFileLoad,
                         ::testing::Values(
                             // Missing members take their empty values, unknown ones are ignored.
                             LoadCase{R"({"G":7})", {"", 0, 0, 0, 7}, false},
                             LoadCase{R"({"G":7,"XP":3,"Name":"Cy"})", {"Cy", 0, 0, 0, 7}, false},
                             LoadCase{R"({"Name":"Cy",)", {"Scene", 1, 2, 3, 4}, true},
                             LoadCase{R"([1,2])", {"Scene", 1, 2, 3, 4}, true},
                             LoadCase{R"({"Name":"Cy","LV":"high"})", {"Scene", 1, 2, 3, 4}, true},
                             LoadCase{R"({"G":4294967296})", {"Scene", 1, 2, 3, 4}, true},
                             // Invalid UTF-8 and a NUL inside a text.
                             LoadCase{"{\"Name\":\"C\xff\",\"G\":3}", {"Scene", 1, 2, 3, 4},
                                      true},
                             LoadCase{std::string("{\"Name\":\"C\0y\",\"G\":3}", 20),
                                      {"Scene", 1, 2, 3, 4}, true}));

TEST_F(SaveFile, AFolderThatCannotBeMadeReportsAndDoesNotClaimTheSave) {
    // A plain file takes the place of a parent folder, so no folder can be created beneath it.
    std::ofstream(folder.Path() / "blocker") << "a file where the folder should be";
    SaveSystem::SAVE_FOLDER = (folder.Path() / "blocker" / "Saves/").string();
    Character({"", 1, 1, 1, 1});
    // The start above may already have logged errors; the count below is meant for the save alone.
    log.Clear();
    SaveHandler::instance->Save();
    EXPECT_GE(log.ErrorCount(), 1u);
    EXPECT_FALSE(log.Contains("Saved!"));
}

TEST_F(SaveFile, ACrashWhileWritingKeepsThePreviousSave) {
    Character({"Old", 1, 2, 3, 4});
    SaveHandler::instance->Save();
    const std::string previous = FileText(SaveFilePath());
    const std::string huge(1 << 20, 'x');

    // The statement runs in a child process, so the signal and the limit leave this one alone. The
    // 1048576 bytes are far over the limit, so the write is cut off midway.
    EXPECT_EXIT(WriteWithTinyFileLimit(huge), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(FileText(SaveFilePath()), previous);
    Data& reloaded = Character({"", 0, 0, 0, 0});
    EXPECT_EQ(Read(reloaded), (Record{"Old", 1, 2, 3, 4}));
}

TEST(SaveRecord, NestingDeeperThanARecordHoldsIsRefusedBeforeItIsBuilt) {
    // Puts a nested value before "G"; for example "[" and "]" with depth 2 give
    // {"extra":[[1]],"G":5}.
    const auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string text = R"({"extra":)";
        for (int i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += close;
        return text + R"(,"G":5})";
    };
    // Deep enough to overflow the stack of a recursive copy even in a release build.
    for (const std::string& text : {nested("[", "]", 1000000), nested(R"({"a":)", "}", 500000)}) {
        SaveHandler::SaveData record;
        std::string error;
        EXPECT_FALSE(SaveHandler::Parse(text, record, error));
        EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
        // Still 0 and not 5: a refused text leaves the record untouched.
        EXPECT_EQ(record.G, 0);
    }
    // Members of other names are ignored, whatever they hold, as long as it is shallow.
    SaveHandler::SaveData record;
    std::string error;
    // Three repeats open an object and an array each, six levels under "extra", which is shallow
    // enough to be skipped.
    EXPECT_TRUE(SaveHandler::Parse(nested(R"({"a":[)", "]}", 3), record, error)) << error;
    EXPECT_EQ(record.G, 5);
}

TEST_F(SaveFile, AFileThatCanNeverLoadIsSetAsideWithOneErrorLine) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"nested 200000 deep",
         [](const fs::path& file) {
             std::ofstream(file) << R"({"a":)" << std::string(200000, '[')
                                 << std::string(200000, ']') << R"(,"G":5})";
         }},
        {"larger than any record",
         [](const fs::path& file) {
             // Valid JSON padded with 3145728 spaces, so its size is the one reason to refuse it.
             std::ofstream(file) << R"({"G":5)" << std::string(3 << 20, ' ') << "}";
         }},
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so the file set aside gets the number 1 every time.
        fs::remove_all(folder.Path() / "Saves");
        fs::create_directories(folder.Path() / "Saves");
        c.make(SaveFilePath());
        log.Clear();
        Data& data = Character({"Scene", 1, 2, 3, 4});
        EXPECT_EQ(Read(data), (Record{"Scene", 1, 2, 3, 4}));
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_EQ(log.CountContaining("data.txt.unreadable-1"), 1u);
        // Looks at the entry without opening it, since it may be a FIFO or a folder instead of a
        // file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / "Saves/data.txt.unreadable-1")));
        // The contents run to hundreds of thousands of bytes and must not end up in the log.
        for (const auto& line : log.Lines())
            EXPECT_LT(line.text.size(), 1000u);

        // The next start finds no save and says nothing is wrong.
        log.Clear();
        Character({"Scene", 1, 2, 3, 4});
        EXPECT_EQ(log.ErrorCount(), 0u);
        EXPECT_TRUE(log.Contains("No save"));
    }
}

TEST_F(SaveFile, ALongRecordLoadsAndIsLoggedShortened) {
    const std::string name(300000, 'n');
    WriteSaveFile(R"({"Name":")" + name + R"(","G":9})");
    Data& data = Character({"Scene", 1, 2, 3, 4});
    EXPECT_EQ(Read(data), (Record{name, 0, 0, 0, 9}));
    ASSERT_EQ(log.CountContaining("Loaded: {\"Name\":\"nnn"), 1u);
    for (const auto& line : log.Lines()) {
        EXPECT_LT(line.text.size(), 1000u);
        if (line.text.starts_with("Loaded: ")) {
            // The shortened line still gives the full size: 300000 for the name and 17 for the
            // JSON around it.
            EXPECT_NE(line.text.find("300017 bytes"), std::string::npos) << line.text;
        }
    }
}
