#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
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
    data.Name = "Bo \"the\" Brave";
    SaveHandler::instance->Save();
    EXPECT_EQ(FileText(SaveFilePath()),
              R"({"Name":"Bo \"the\" Brave","LV":3,"HP":10,"maxHP":12,"G":51})");
    // Only the record is left in the folder: no half-written copy beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveFilePath().parent_path()),
                            std::filesystem::directory_iterator()),
              1);

    Data& later = Character({"X", 9, 9, 9, 9});
    EXPECT_EQ(Read(later), (Record{"Bo \"the\" Brave", 3, 10, 12, 51}));
    EXPECT_TRUE(
        log.Contains(R"(Loaded: {"Name":"Bo \"the\" Brave","LV":3,"HP":10,"maxHP":12,"G":51})"));
}

// Lets the process write only a few bytes, so the kernel kills it in the middle of a save.
void WriteWithTinyFileLimit(const std::string& text) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit tiny{16, 16};
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveSystem::Save(text);
    std::_Exit(0);
}

struct LoadCase {
    const char* text;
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
}

INSTANTIATE_TEST_SUITE_P(Texts, SaveFileLoad,
                         ::testing::Values(
                             // Missing members take their empty values, unknown ones are ignored.
                             LoadCase{R"({"G":7})", {"", 0, 0, 0, 7}, false},
                             LoadCase{R"({"G":7,"XP":3,"Name":"Cy"})", {"Cy", 0, 0, 0, 7}, false},
                             LoadCase{R"({"Name":"Cy",)", {"Scene", 1, 2, 3, 4}, true},
                             LoadCase{R"([1,2])", {"Scene", 1, 2, 3, 4}, true},
                             LoadCase{R"({"Name":"Cy","LV":"high"})", {"Scene", 1, 2, 3, 4}, true},
                             LoadCase{R"({"G":4294967296})", {"Scene", 1, 2, 3, 4}, true}));

TEST_F(SaveFile, AFolderThatCannotBeMadeReportsAndDoesNotClaimTheSave) {
    std::ofstream(folder.Path() / "blocker") << "a file where the folder should be";
    SaveSystem::SAVE_FOLDER = (folder.Path() / "blocker" / "Saves/").string();
    Character({"", 1, 1, 1, 1});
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

    EXPECT_EXIT(WriteWithTinyFileLimit(huge), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(FileText(SaveFilePath()), previous);
    Data& reloaded = Character({"", 0, 0, 0, 0});
    EXPECT_EQ(Read(reloaded), (Record{"Old", 1, 2, 3, 4}));
}
