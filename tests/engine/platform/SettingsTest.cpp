/*
 * Checks a persistent key/value store through its public calls: typed reads and defaults,
 * reopening, salvage of damaged files, and running on when nothing can be written. Each test works
 * in a temporary folder and often opens it more than once, because only a second Settings shows
 * what reached the disk. Inner blocks matter for that reason: they end one store before its file
 * is read, altered or opened again. A LogCapture is created before the Settings or the reads whose
 * messages it has to count. The tests that spoil files follow one path: build or plant a file,
 * open it, check the single log line, then reopen and expect silence.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include "support/AllocationCounter.h"
#include "engine/platform/LogCapture.h"
#include "support/StoredKind.h"
#include "support/TempFolder.h"
#include "support/WithoutRoot.h"

namespace fs = std::filesystem;
using engine::SettingKind;
using engine::Settings;
using testsupport::TempFolder;

namespace {

// A path that cannot be opened reads as an empty string, not as a failure, so a test that depends
// on the file being there has to check that separately.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the bytes are there for the next open.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One stored entry; the value a reader of its own type must get back.
struct Entry {
    std::string key;
    SettingKind kind;
    // Only the field that matches the kind is stored and compared; the others just hold a place in
    // the sample table.
    int intValue = 0;
    float floatValue = 0;
    std::string text = {};
};

// Sends the entry through the setter of its own kind. There is no default case, so a kind added
// later would be stored by nobody until it gets a case here.
void Store(Settings& store, const Entry& e) {
    switch (e.kind) {
        case SettingKind::Int:
            store.SetInt(e.key, e.intValue);
            break;
        case SettingKind::Float:
            store.SetFloat(e.key, e.floatValue);
            break;
        case SettingKind::String:
            store.SetString(e.key, e.text);
            break;
    }
}

// Reads the entry back through the getter of its own kind. The fallbacks -7, -7.0f and "default"
// occur nowhere in the sample entries, so a lost entry cannot pass by reading as its default.
void ExpectStored(const Settings& store, const Entry& e) {
    SCOPED_TRACE("key '" + e.key + "'");
    EXPECT_EQ(store.KindOf(e.key), e.kind);
    switch (e.kind) {
        case SettingKind::Int:
            EXPECT_EQ(store.GetInt(e.key, -7), e.intValue);
            break;
        case SettingKind::Float:
            EXPECT_EQ(store.GetFloat(e.key, -7.0f), e.floatValue);
            break;
        case SettingKind::String:
            EXPECT_EQ(store.GetString(e.key, "default"), e.text);
            break;
    }
}

// The samples sit at the edges of what a key or value may be: two keys that differ only in case,
// both int limits, digits that must stay the text "007", quotes and SQL in key and value, and
// non-ASCII bytes. The text with a zero byte is built with its length, 3, since a plain literal
// would end after the "a".
const std::vector<Entry>& SampleEntries() {
    static const std::vector<Entry> entries = {
        {"gCoin", SettingKind::Int, 5},
        {"gcoin", SettingKind::Int, -3},
        {"min", SettingKind::Int, INT_MIN},
        {"max", SettingKind::Int, INT_MAX},
        {"ratio", SettingKind::Float, 0, 0.1f},
        {"huge", SettingKind::Float, 0, -3.4e38f},
        {"theme", SettingKind::String, 0, 0, "#FC9F5B"},
        {"digits", SettingKind::String, 0, 0, "007"},
        {"empty", SettingKind::String, 0, 0, ""},
        {"nul", SettingKind::String, 0, 0, std::string("a\0b", 3)},
        {"x'); DROP TABLE settings; --", SettingKind::String, 0, 0, "'; DELETE FROM settings; --"},
        {"Sprache \xE8\xAF\xAD", SettingKind::String, 0, 0, "\xC3\xBC\xC3\xA4"},
        {"", SettingKind::Int, 42},
    };
    return entries;
}

}  // namespace

TEST(Settings, AbsentKeysReadTheCallersDefault) {
    TempFolder dir;
    Settings store(dir.String());
    EXPECT_EQ(store.GetInt("gCoin"), 0);
    EXPECT_EQ(store.GetInt("audio", 8), 8);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("theme", "#FC9F5B"), "#FC9F5B");
    EXPECT_FALSE(store.HasKey("gCoin"));
    EXPECT_EQ(store.KindOf("gCoin"), std::nullopt);
    // Nothing has been set up to here, so opening the store is enough to create its file.
    EXPECT_TRUE(fs::exists(dir.Path() / "settings.db"));
}

TEST(Settings, ValuesSurviveClosingAndReopening) {
    TempFolder dir;
    {
        // Goes through the process-wide Open, Current and Close instead of a local Settings
        // object, so the session lasts until Close and not until the end of the block.
        Settings& store = Settings::Open(dir.String());
        for (const Entry& e : SampleEntries())
            Store(store, e);
        // Written and read in the same session, before any reopen.
        for (const Entry& e : SampleEntries())
            ExpectStored(store, e);
        // Commits go to the write-ahead log while the store is open.
        EXPECT_TRUE(fs::exists(dir.Path() / "settings.db-wal"));
        // Without this the second Open would not show that the values came back from the disk.
        Settings::Close();
    }
    Settings& reopened = Settings::Open(dir.String());
    EXPECT_EQ(&reopened, &Settings::Current());
    for (const Entry& e : SampleEntries())
        ExpectStored(reopened, e);
    Settings::Close();
}

// No getter converts: the int 5 does not read as 5.0f, and the text "5" does not read as the int
// 5. Each fallback differs from the stored value, so a conversion would show.
TEST(Settings, ValueOfAnotherTypeReadsAsDefault) {
    TempFolder dir;
    Settings store(dir.String());
    store.SetInt("asInt", 5);
    store.SetFloat("asFloat", 2.5f);
    store.SetString("asText", "5");
    EXPECT_EQ(store.GetString("asInt", "d"), "d");
    EXPECT_EQ(store.GetFloat("asInt", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("asFloat", -1), -1);
    EXPECT_EQ(store.GetString("asFloat", "d"), "d");
    EXPECT_EQ(store.GetInt("asText", -1), -1);
    EXPECT_EQ(store.GetFloat("asText", -1.0f), -1.0f);

    // Rewriting with another type replaces the entry's type as well as its value.
    store.SetString("asInt", "now text");
    EXPECT_EQ(store.GetInt("asInt", -1), -1);
    EXPECT_EQ(store.GetString("asInt"), "now text");
    EXPECT_EQ(store.KindOf("asInt"), SettingKind::String);
}

TEST(Settings, ANumberNoReaderTakesReadsAsTheDefaultSaidOncePerKey) {
    TempFolder dir;
    Settings store(dir.String());
    store.SetFloat("infinite", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("far", -5.0f);
    // Created after the writes, so the count below covers the reads alone.
    engine::LogCapture log;
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(store.GetFloat("infinite", 0.25f), 0.25f);
        EXPECT_EQ(store.GetFloat("nan", 0.25f), 0.25f);
        // The limits belong to the read, not to the entry: -5 is refused for -1 to 1, yet the next
        // two reads return it, without limits and with -10 to 10.
        EXPECT_EQ(store.GetFloat("far", 0.25f, -1.0f, 1.0f), 0.25f);
        EXPECT_EQ(store.GetFloat("far", 0.25f), -5.0f);
        EXPECT_EQ(store.GetFloat("far", 0.25f, -10.0f, 10.0f), -5.0f);
    }
    // Three rounds with three refused reads each make nine refusals, but each key is reported
    // once, which leaves three lines.
    EXPECT_EQ(log.ErrorCount(), 3u);
    for (const char* key : {"'infinite'", "'nan'", "'far' lies outside -1 to 1"})
        EXPECT_EQ(log.CountContaining(key), 1u) << key;
}

TEST(Settings, AValueLargerThanAnySettingIsKeptButReadsAsTheDefaultWithOneLine) {
    TempFolder dir;
    // 50 << 20 is 52428800, the byte count the log line below has to name.
    const std::string huge(50 << 20, '7');
    {
        // Written and closed in a block of its own, so the size is met by a store that did not
        // write the value itself.
        Settings store(dir.String());
        store.SetString("shakeLevel", huge);
        store.SetInt("gCoin", 5);
    }
    engine::LogCapture log;
    Settings store(dir.String());
    {
        // Read as a frame's readers do, again and again: no copy of the value is made.
        testsupport::AllocationCounter allocations;
        // 100 rounds of two reads are 200 reads. Even one allocation per read would go far past
        // the limit of 10.
        for (int frame = 0; frame < 100; ++frame) {
            EXPECT_EQ(store.GetInt("shakeLevel", 10), 10);
            EXPECT_TRUE(store.GetString("shakeLevel", "d") == "d");
        }
        EXPECT_LT(allocations.Count(), 10u);
    }
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(log.CountContaining("'shakeLevel' holds 52428800 bytes"), 1u);
    EXPECT_EQ(store.GetInt("gCoin"), 5);
    // The game's own next value replaces it.
    store.SetInt("shakeLevel", 4);
    // The new value may have another type and the old one need not be readable first. The error
    // count stays at 1 after it.
    EXPECT_EQ(store.GetInt("shakeLevel", 10), 4);
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST(Settings, ARowOfAKindThisVersionDoesNotKnowIsKeptAndReadsAsTheDefault) {
    TempFolder dir;
    // Plants a row whose kind number, 7, the store has no reader for.
    testsupport::StoreWithKind(dir.String(), "gCoin", "seven", 7);
    {
        engine::LogCapture log;
        Settings store(dir.String());
        store.SetInt("audio", 3);
        EXPECT_EQ(store.GetInt("gCoin", 0), 0);
        // HasKey answers whether the key can be read, not whether a row exists. WhyUnread is what
        // tells such a row from an absent one.
        EXPECT_FALSE(store.HasKey("gCoin"));
        // Asserted, because the next line dereferences the result.
        ASSERT_TRUE(store.WhyUnread("gCoin"));
        EXPECT_NE(store.WhyUnread("gCoin")->find("kind 7"), std::string::npos);
        // The run's payout lasts for the run; the row stays for a version that knows it.
        store.SetInt("gCoin", 20);
        EXPECT_EQ(store.GetInt("gCoin", 0), 20);
        {
            // The batch mixes a key whose row is held back with an ordinary one. After reopening,
            // highScore reads 40 while gCoin is unread again, so the held-back key does not stop
            // the rest of the batch from being stored.
            Settings::Batch payout(store);
            store.SetInt("gCoin", 40);
            store.SetInt("highScore", 40);
        }
        // The reads, the plain write and the batch together still give one line.
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_EQ(log.CountContaining("'gCoin' holds a value of kind 7"), 1u);
    }
    Settings reopened(dir.String());
    EXPECT_TRUE(reopened.WhyUnread("gCoin"));
    EXPECT_EQ(reopened.GetInt("gCoin", 0), 0);
    EXPECT_EQ(reopened.GetInt("highScore"), 40);
    EXPECT_EQ(reopened.GetInt("audio"), 3);
    EXPECT_FALSE(reopened.WhyUnread("audio"));
    // A developer may still remove it.
    reopened.DeleteKey("gCoin");
    EXPECT_FALSE(reopened.WhyUnread("gCoin"));
    reopened.SetInt("gCoin", 5);
    EXPECT_EQ(reopened.GetInt("gCoin"), 5);
}

TEST(Settings, AWriteOfAnotherConnectionIsSeenByTheNextRead) {
    // The settings tool may write while the game runs: what the game has read is read again.
    TempFolder dir;
    // Two stores are open on one folder at the same time, each with its own connection.
    Settings game(dir.String());
    game.SetInt("gCoin", 5);
    EXPECT_EQ(game.GetInt("gCoin"), 5);
    // Reads an absent key before the other store writes it, so a remembered absence would be
    // caught as well as a remembered value.
    EXPECT_FALSE(game.HasKey("theme"));
    Settings tool(dir.String());
    tool.SetInt("gCoin", 9);
    tool.SetString("theme", "#000000");
    EXPECT_EQ(game.GetInt("gCoin"), 9);
    EXPECT_EQ(game.GetString("theme"), "#000000");
}

TEST(Settings, DeleteKeyRemovesOnlyThatKey) {
    TempFolder dir;
    Settings store(dir.String());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that was never stored does nothing, and b below is untouched.
    store.DeleteKey("never stored");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST(Settings, UnusableStoreIsMovedAsideAndAFreshOneUsed) {
    struct Case {
        const char* name;
        // Called with the path of settings.db in a new folder where nothing exists yet, so a case
        // may put a folder or a FIFO there.
        void (*spoil)(const fs::path& db);
        // The balance that still reads from the spoiled file, if any.
        std::optional<int> keptCoins;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& db) { WriteFile(db, std::string(5000, '\x5a') + "not a database"); },
         std::nullopt},
        {"truncated header", [](const fs::path& db) { WriteFile(db, "SQLite format 3"); },
         std::nullopt},
        {"one byte", [](const fs::path& db) { WriteFile(db, "S"); }, std::nullopt},
        {"folder in its place", [](const fs::path& db) { fs::create_directory(db); },
         std::nullopt},
        {"FIFO in its place", [](const fs::path& db) { ASSERT_EQ(::mkfifo(db.c_str(), 0600), 0); },
         std::nullopt},
        // Pages that read fine but whose keys are out of order: lookups then miss stored keys.
        {"keys out of order",
         [](const fs::path& db) {
             {
                 // The inner block closes the store first, so its rows are in the main file and
                 // not only in the write-ahead log when the bytes are read.
                 Settings healthy(db.parent_path().string());
                 healthy.SetInt("gCoin", 1);
                 healthy.SetString("theme", "#FC9F5B");
             }
             std::string bytes = ReadFile(db);
             const size_t at = bytes.find("theme");
             ASSERT_NE(at, std::string::npos);
             // Turns "theme" into "dheme". It still stands after gCoin but would sort before it,
             // so the order is broken while the page itself stays readable.
             bytes[at] = 'd';
             WriteFile(db, bytes);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path db = dir.Path() / "settings.db";
        c.spoil(db);
        // Looks at the entry without opening it. Reading a FIFO that has no writer would block, so
        // only regular files are read for the later comparison.
        const bool wasFile = fs::is_regular_file(fs::symlink_status(db));
        const std::string spoiled = wasFile ? ReadFile(db) : "";
        {
            engine::LogCapture log;
            Settings store(dir.String());
            ASSERT_EQ(log.ErrorCount(), 1u);
            // The original path and the new name are both expected in the one line counted above.
            EXPECT_EQ(log.CountContaining(db.string()), 1u);
            EXPECT_EQ(log.CountContaining("settings.db.corrupt-1"), 1u);
            EXPECT_EQ(store.FilePath(), db.string());
            EXPECT_TRUE(store.KeepsChanges());
            if (c.keptCoins) {
                EXPECT_EQ(store.GetInt("gCoin"), *c.keptCoins);
            } else {
                EXPECT_FALSE(store.HasKey("gCoin"));
            }
            // Read back after reopening, which shows that the replacement store is kept on disk
            // and opens without a message.
            store.SetInt("gCoin", 12);
        }
        const fs::path aside = dir.Path() / "settings.db.corrupt-1";
        ASSERT_TRUE(fs::exists(fs::symlink_status(aside)));
        if (wasFile) {
            // Whatever was salvaged, the file set aside keeps exactly the bytes it was found with.
            EXPECT_EQ(ReadFile(aside), spoiled);
        }

        engine::LogCapture log;
        Settings fresh(dir.String());
        EXPECT_EQ(log.ErrorCount(), 0u);
        EXPECT_EQ(fresh.GetInt("gCoin"), 12);
    }
}

TEST(Settings, AnEmptyStoreFileStartsAFreshStoreAndSaysSoOnce) {
    TempFolder dir;
    WriteFile(dir.Path() / "settings.db", "");
    {
        engine::LogCapture log;
        Settings store(dir.String());
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_EQ(log.CountContaining("settings.db is empty"), 1u);
        EXPECT_TRUE(store.KeepsChanges());
        store.SetInt("gCoin", 3);
    }
    // The second open is silent because the first one left a real store behind.
    engine::LogCapture log;
    Settings again(dir.String());
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(again.GetInt("gCoin"), 3);
}

TEST(Settings, DamagedStoreKeepsEveryEntryThatStillReads) {
    constexpr int fillers = 400;
    // Writes a store of several pages: the balance sorts before the fillers, the theme after.
    const auto makeStore = [](const fs::path& folder) {
        Settings store(folder.string());
        // Declared after the store, so it is destroyed first and the batch is committed before the
        // store closes.
        const Settings::Batch oneCommit(store);
        store.SetInt("gCoin", 1234);
        store.SetFloat("ratio", 0.25f);
        store.SetString("theme", "#FC9F5B");
        // Longer than a page holds: the rest of it lies in overflow pages.
        store.SetString("long", std::string(6000, 'L'));
        // Starting at 1000 gives every filler four digits, m1000 to m1399, so the text order of
        // the keys is also their numeric order.
        for (int i = 0; i < fillers; ++i)
            store.SetString("m" + std::to_string(1000 + i), std::string(40, 'f'));
    };
    const auto overwrite = [](size_t at, std::string bytes) {
        // Captures by copy, because the parameters are gone when the case runs. Exactly as many
        // bytes are replaced as are put in, so the file keeps its length and every page its place.
        return [=](std::string& file) { file.replace(at, bytes.size(), bytes); };
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> spoil;
        // Whether every filler still reads, or only some.
        bool allFillers;
    };
    const Case cases[] = {
        // The integrity check fails, but every page reads.
        {"freelist size", overwrite(36, std::string("\0\0\0\7", 4)), true},
        {"freelist start", overwrite(32, std::string("\0\0\0\x63", 4)), true},
        // SQLite refuses the file outright.
        {"magic text", overwrite(0, "Not a store at all"), true},
        {"page size", overwrite(16, std::string("\0\3", 2)), true},
        {"text encoding", overwrite(56, std::string("\0\0\0\7", 4)), true},
        {"whole header", overwrite(0, std::string(100, '\xa5')), true},
        // The schema is gone, but the table's own pages hold every entry.
        {"schema page zeroed", overwrite(100, std::string(4096 - 100, '\0')), true},
        {"schema text",
         [](std::string& file) {
             const size_t at = file.find("CREATE TABLE settings");
             ASSERT_NE(at, std::string::npos);
             // Flips the lowest bit of the first letter, so "CREATE" becomes "BREATE" and the
             // statement no longer parses.
             file[at] ^= 0x01;
         },
         true},
        {"table name",
         [](std::string& file) {
             const size_t at = file.find("CREATE TABLE settings");
             ASSERT_NE(at, std::string::npos);
             // "CREATE TABLE " is 13 characters long, so this hits the first letter of the table
             // name: "settings" becomes "rettings", a valid statement for another table.
             file[at + 13] ^= 0x01;
         },
         true},
        // A page in the middle of the table is lost; both ends still read.
        {"torn page",
         [](std::string& file) {
             // Dividing and multiplying again rounds down to the start of the page: offset 9000
             // would give 8192.
             const size_t page = file.find("m1200") / 4096 * 4096;
             file.replace(page, 4096, std::string(4096, '\xa5'));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        makeStore(dir.Path());
        const fs::path db = dir.Path() / "settings.db";
        std::string bytes = ReadFile(db);
        // More than 24576 bytes, so the table spreads over several pages and the loss of one
        // leaves others to read.
        ASSERT_GT(bytes.size(), 6u * 4096);
        c.spoil(bytes);
        WriteFile(db, bytes);
        {
            engine::LogCapture log;
            Settings store(dir.String());
            ASSERT_EQ(log.ErrorCount(), 1u);
            // The assertion above guarantees that there is a front line to refer to.
            const std::string& line = log.Lines().front().text;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            EXPECT_NE(line.find("moved it to " + db.string() + ".corrupt-1"), std::string::npos)
                << line;
            if (c.allFillers) {
                // The 400 fillers plus gCoin, ratio, theme and long make 404.
                EXPECT_NE(line.find("with the " + std::to_string(fillers + 4) + " settings"),
                          std::string::npos)
                    << line;
            }
            EXPECT_EQ(store.GetInt("gCoin"), 1234);
        }
        // What was kept is in the fresh store, which opens cleanly.
        engine::LogCapture log;
        // A second open, so the entries have to come from the replacement file and not from the
        // salvage that filled it. The four named entries must survive in every case, the torn page
        // included.
        Settings fresh(dir.String());
        EXPECT_EQ(log.ErrorCount(), 0u);
        EXPECT_EQ(fresh.GetInt("gCoin"), 1234);
        EXPECT_EQ(fresh.GetFloat("ratio"), 0.25f);
        EXPECT_EQ(fresh.GetString("theme"), "#FC9F5B");
        // Salvage has to keep the kind as well, or the float would read as its default.
        EXPECT_EQ(fresh.KindOf("ratio"), SettingKind::Float);
        EXPECT_TRUE(fresh.GetString("long") == std::string(6000, 'L'));
        int fillersKept = 0;
        for (int i = 0; i < fillers; ++i)
            fillersKept += fresh.HasKey("m" + std::to_string(1000 + i)) ? 1 : 0;
        if (c.allFillers) {
            EXPECT_EQ(fillersKept, fillers);
        } else {
            // The torn page must cost some fillers, but not those on other pages.
            EXPECT_GT(fillersKept, 0);
            EXPECT_LT(fillersKept, fillers);
        }
    }
}

TEST(Settings, EachCorruptionGetsItsOwnAsideName) {
    TempFolder dir;
    const fs::path db = dir.Path() / "settings.db";
    for (int n = 1; n <= 2; ++n) {
        // In the second round this overwrites the fresh store that the first round left. The name
        // corrupt-1 is taken by then, so the next number is used.
        WriteFile(db, "garbage " + std::to_string(n));
        engine::LogCapture log;
        Settings store(dir.String());
        EXPECT_EQ(log.CountContaining("corrupt-" + std::to_string(n)), 1u);
    }
    EXPECT_EQ(ReadFile(dir.Path() / "settings.db.corrupt-1"), "garbage 1");
    EXPECT_EQ(ReadFile(dir.Path() / "settings.db.corrupt-2"), "garbage 2");
}

TEST(Settings, FolderThatCannotExistFallsBackToMemory) {
    TempFolder dir;
    // A plain file stands where a parent folder is needed, so the folder cannot be created by any
    // user, root included.
    WriteFile(dir.Path() / "plain-file", "x");
    engine::LogCapture log;
    Settings store((dir.Path() / "plain-file" / "data").string());
    EXPECT_EQ(log.ErrorCount(), 1u);
    // The name SQLite uses for a database held in memory. The store still takes and returns
    // values.
    EXPECT_EQ(store.FilePath(), ":memory:");
    store.SetInt("gCoin", 3);
    EXPECT_EQ(store.GetInt("gCoin"), 3);
}

TEST(Settings, ReadOnlyFolderShowsTheStoredEntriesAndKeepsChangesInMemory) {
    struct Case {
        const char* name;
        // Leaves a store holding gCoin 500 in `folder`.
        void (*make)(const fs::path& folder);
    };
    const Case cases[] = {
        {"closed cleanly",
         [](const fs::path& folder) {
             Settings store(folder.string());
             store.SetInt("gCoin", 500);
             store.SetString("theme", "#FC9F5B");
         }},
        // The latest commits are still in the write-ahead log beside the file.
        {"left by a killed game",
         [](const fs::path& folder) {
             const fs::path live = folder.parent_path() / "live";
             // Still open while its files are copied. A clean close would move the commits into
             // the main file and remove the log this case is about.
             Settings store(live.string());
             store.SetInt("gCoin", 400);
             store.SetString("theme", "#FC9F5B");
             // A second value for the same key: only a reader that takes the log into account gets
             // 500 and not 400.
             store.SetInt("gCoin", 500);
             for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"})
                 fs::copy_file(live / name, folder / name);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path folder = dir.Path() / "data";
        fs::create_directory(folder);
        c.make(folder);
        const std::string before = ReadFile(folder / "settings.db");
        {
            testsupport::ReadOnlyFolder readOnly(folder);
            // Root ignores permission bits, so the store is opened without root rights. The
            // findings come back as one string and are compared outside.
            const std::optional<std::string> seen = testsupport::RunWithoutRoot([&] {
                engine::LogCapture log;
                Settings store(folder.string());
                // In order: 500, the theme, 0 for changes not kept, one error, and one line saying
                // so. The second part adds 7 and 3 as just set, and an error count that is still
                // 1.
                std::string report = std::to_string(store.GetInt("gCoin")) + " " +
                                     store.GetString("theme") + " " +
                                     std::to_string(store.KeepsChanges()) + " " +
                                     std::to_string(log.ErrorCount()) + " " +
                                     std::to_string(log.CountContaining("will not be kept"));
                store.SetInt("gCoin", 7);
                store.SetInt("highScore", 3);
                report += " " + std::to_string(store.GetInt("gCoin")) + " " +
                          std::to_string(store.GetInt("highScore")) + " " +
                          std::to_string(log.ErrorCount());
                return report;
            });
            ASSERT_TRUE(seen.has_value());
            // Shown as stored, said once, and what the run changed is there until it closes.
            EXPECT_EQ(*seen, "500 #FC9F5B 0 1 1 7 3 1");
        }
        EXPECT_EQ(ReadFile(folder / "settings.db"), before);
        EXPECT_FALSE(fs::exists(folder / "settings.db.corrupt-1"));
        // Reads 500 and not 7, since the run's changes ended with its store.
        Settings writable(folder.string());
        EXPECT_EQ(writable.GetInt("gCoin"), 500);
        EXPECT_FALSE(writable.HasKey("highScore"));
    }
}

TEST(Settings, AJournalFileThatCannotBeWrittenMakesTheStoreReadOnly) {
    struct Case {
        const char* name;
        const char* file;
        bool folder;
    };
    const Case cases[] = {
        {"a folder in place of the index", "settings.db-shm", true},
        {"a folder in place of the log", "settings.db-wal", true},
        {"an index of another user", "settings.db-shm", false},
        {"a log of another user", "settings.db-wal", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path folder = dir.Path();
        {
            // Closed again before the journal is planted: a clean close removes the log and index
            // files, which leaves their names free for the folder or file below.
            Settings store(folder.string());
            store.SetInt("gCoin", 500);
        }
        // Everything but the journal file is the player's to write.
        ::chmod(folder.c_str(), 0777);
        ::chmod((folder / "settings.db").c_str(), 0666);
        const fs::path journal = folder / c.file;
        if (c.folder) {
            fs::create_directory(journal);
        } else {
            WriteFile(journal, "");
            ::chmod(journal.c_str(), 0444);
        }
        const std::string before = ReadFile(folder / "settings.db");
        const std::optional<std::string> seen = testsupport::RunWithoutRoot([&] {
            engine::LogCapture log;
            Settings store(folder.string());
            // Expected as 500, then 0 for changes not kept, then one line calling the store
            // read-only. After the write come 520 and an error count still at 1.
            std::string report = std::to_string(store.GetInt("gCoin")) + " " +
                                 std::to_string(store.KeepsChanges()) + " " +
                                 std::to_string(log.CountContaining("is read-only"));
            store.SetInt("gCoin", 520);
            report += " " + std::to_string(store.GetInt("gCoin")) + " " +
                      std::to_string(log.ErrorCount());
            return report;
        });
        ASSERT_TRUE(seen.has_value());
        // Shown as stored, said once, and the run's coins are there until it closes.
        EXPECT_EQ(*seen, "500 0 1 520 1");
        EXPECT_TRUE(ReadFile(folder / "settings.db") == before);
        EXPECT_FALSE(fs::exists(folder / "settings.db.corrupt-1"));
        // Handles both shapes, folder and file. It has to go before the next open, which would
        // otherwise meet the same obstacle.
        fs::remove_all(journal);
        Settings writable(folder.string());
        EXPECT_EQ(writable.GetInt("gCoin"), 500);
    }
}

TEST(Settings, ALogFromAnotherStoreIsSetAsideAndTheFilesRowsKept) {
    TempFolder dir;
    const fs::path ours = dir.Path() / "ours";
    const fs::path theirs = dir.Path() / "theirs";
    {
        Settings store(ours.string());
        store.SetInt("gCoin", 1234);
        store.SetString("theme", "#FC9F5B");
    }
    // Their log, as a killed game of theirs left it, put beside our file.
    {
        Settings store(theirs.string());
        store.SetInt("gCoin", 5);
        store.SetInt("gCoin", 7);
        // Copied while their store is open, because closing it would remove the log. Our own log
        // went with our clean close, so the name is free for the copy.
        fs::copy_file(theirs / "settings.db-wal", ours / "settings.db-wal");
    }
    const std::string foreign = ReadFile(ours / "settings.db-wal");
    {
        engine::LogCapture log;
        Settings store(ours.string());
        // 1234 is the value in our file; 7 would mean that their log had been applied to it.
        EXPECT_EQ(store.GetInt("gCoin"), 1234);
        EXPECT_EQ(store.GetString("theme"), "#FC9F5B");
        EXPECT_EQ(log.ErrorCount(), 1u);
        EXPECT_EQ(log.CountContaining("settings.db-wal.foreign-1"), 1u);
        // Stored after the foreign log was moved away, and written to the main file when the block
        // closes the store.
        store.SetInt("gCoin", 1240);
    }
    EXPECT_TRUE(ReadFile(ours / "settings.db-wal.foreign-1") == foreign);

    // Our own log, as a killed game of ours left it, still brings back its last commits.
    const fs::path copy = dir.Path() / "copy";
    {
        Settings store(ours.string());
        store.SetInt("gCoin", 1250);
        fs::create_directory(copy);
        // Copied with the store open, so 1250 is in the log while the main file still has 1240.
        // The index file is left out, as SQLite rebuilds it from the log.
        for (const char* name : {"settings.db", "settings.db-wal"})
            fs::copy_file(ours / name, copy / name);
    }
    engine::LogCapture log;
    Settings store(copy.string());
    // 1250 shows that the log was replayed, and the empty error count that a store's own log is
    // not taken for a foreign one.
    EXPECT_EQ(store.GetInt("gCoin"), 1250);
    EXPECT_EQ(log.ErrorCount(), 0u);
}
