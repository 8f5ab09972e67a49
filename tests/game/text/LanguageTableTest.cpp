/*
 * Follows translated text from raw "key=value" lines to labels in a loaded scene. The parser and
 * letter-case tests need no scene, the StoredLanguageTest cases go through the "language" setting
 * and the shared MultiLang::instance, and the last test compares the language files in the source
 * tree with English. A failed lookup gives empty text and a log entry instead of an exception, so
 * several tests hold a LogCapture around the calls they check.
 */
#include "game/text/MultiLang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/AppInfo.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RichText.h"
#include "game/shop/GiftTimer.h"
#include "game/shop/LevelPanelManager.h"
#include "game/text/ShippedLanguages.h"
#include "game/text/TextTranslator.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"
#include "support/TempFolder.h"

namespace {

using tiltstreak::MultiLang;
using tiltstreak::TextTranslator;

// A line splits at its first "=", so "a=b=c" gives "b=c", and both key and value may be empty.
// Nothing is trimmed: "key " keeps its space, and "#" starts a comment only in the first column.
// Lines without "=" are skipped.
TEST(LanguageTableTest, FileFormatCases) {
    struct Case {
        const char* text;
        MultiLang::Table table;
        bool complete;
    };
    // Backslash and n become a line break even after another backslash, which then stays, and no
    // other escape is known: "\t" remains two characters. A carriage return is dropped only before
    // a line feed. A repeated key ends the parse: "a=1, b=2, a=3, c=4" keeps the first a and b,
    // never reaches c, and returns false with one logged error.
    const Case cases[] = {
        {"a=b=c\nk=\n=x", {{"a", "b=c"}, {"k", ""}, {"", "x"}}, true},
        {"#k=v\n #k=v\nnothing here\n\n", {{" #k", "v"}}, true},
        {"key =v", {{"key ", "v"}}, true},
        {"a=one\\ntwo\nb=one\\\\ntwo\nc=\\t",
         {{"a", "one\ntwo"}, {"b", "one\\\ntwo"}, {"c", "\\t"}},
         true},
        {"a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}, true},
        {"a=1\rb=2\n", {{"a", "1\rb=2"}}, true},
        {"a=1\nb=2\na=3\nc=4", {{"a", "1"}, {"b", "2"}}, false},
    };
    for (const Case& c : cases) {
        MultiLang::Table table;
        // A new capture for each case keeps one case's error out of the next count.
        engine::LogCapture log;
        EXPECT_EQ(MultiLang::ParseInto(c.text, table), c.complete) << c.text;
        EXPECT_EQ(table, c.table) << c.text;
        EXPECT_EQ(log.ErrorCount(), c.complete ? 0u : 1u) << c.text;
    }
}

class StoredLanguageTest : public testing::Test {
protected:
    // The settings live in the temporary folder, so the destructor closes them in its body, before
    // the members and the folder are destroyed.
    StoredLanguageTest() { engine::Settings::Open(dir.String()); }
    ~StoredLanguageTest() override { engine::Settings::Close(); }

    // Stores the name, then loads it, creating the MultiLang on first use and reloading it
    // afterwards, so a test may switch languages repeatedly. The setting has to be written first
    // because creation already reads it. An empty name leaves the setting untouched.
    void Load(const std::string& stored) {
        if (!stored.empty())
            engine::Settings::Current().SetString("language", stored);
        // The first copy loads in its creation hook.
        if (MultiLang::instance)
            MultiLang::instance->LoadLanguage();
        else
            world.CreateObject("Lang").Add<MultiLang>();
    }

    testsupport::TempFolder dir;
    engine::World world;
};

TEST_F(StoredLanguageTest, ShippedLanguagesLoadAndMissingKeysAreReported) {
    Load("Deutsch");
    EXPECT_EQ(MultiLang::GetTranslation("retry"), "Nochmal");
    // The default of -1 tells an index that was never written from the real index 0.
    EXPECT_EQ(engine::Settings::Current().GetInt("language_index", -1), 0);
    engine::LogCapture log;
    EXPECT_EQ(MultiLang::GetTranslation("no_such_key"), "");
    EXPECT_TRUE(log.Contains("There is no key with name: [no_such_key] in your text files"));
}

TEST_F(StoredLanguageTest, NamesThatLeaveTheLanguageFolderAreRefused) {
    // Names carrying a path are refused even where the path leads back to the real English file,
    // as "./English" does. "Klingon" is a plain name with no file, and it ends the same way: an
    // empty table and one error.
    for (const char* name :
         {"./English", "../Languages/English", "sub/English", "..\\English", "Klingon"}) {
        // English is loaded before each name so that the table is filled; finding it empty
        // afterwards shows that a refusal clears the old texts instead of leaving them in use.
        Load("English");
        ASSERT_FALSE(MultiLang::Fields->empty());
        engine::LogCapture log;
        Load(name);
        EXPECT_TRUE(MultiLang::Fields->empty()) << name;
        EXPECT_EQ(log.ErrorCount(), 1u) << name;
    }
}

TEST(TextTranslatorTest, TagsAndCase) {
    EXPECT_EQ(TextTranslator::DeleteTags("a <b>bold</b> word"), "a bold word");
    // A "<" followed by a space opens no tag, and neither does one whose ">" comes after a line
    // break.
    EXPECT_EQ(TextTranslator::DeleteTags("1 < 2 and <b\n>x"), "1 < 2 and <b\n>x");
    // "ß" has no capital in this mapping and stays as it is.
    EXPECT_EQ(TextTranslator::ToUpper("Menü straße"), "MENÜ STRAßE");
    EXPECT_EQ(TextTranslator::ToLower("ÄRGER"), "ärger");
}

// Panel titles and buttons are shown in capitals: every shipped alphabet must reach them.
TEST(TextTranslatorTest, CapitalsOfEveryShippedAlphabet) {
    // With `dottedI` set, the Turkish pairs apply, i with İ and ı with I, so "bitti" becomes
    // "BİTTİ"; without it the same word becomes "BITTI". Scripts without letter case come back
    // unchanged.
    const struct {
        const char* text;
        bool dottedI;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"Partie terminée, œuvre", false, "PARTIE TERMINÉE, ŒUVRE", "partie terminée, œuvre"},
        {"Wróć, żółw źle", false, "WRÓĆ, ŻÓŁW ŹLE", "wróć, żółw źle"},
        {"Ещё раз, ёж", false, "ЕЩЁ РАЗ, ЁЖ", "ещё раз, ёж"},
        {"Oyun bitti, ılık", true, "OYUN BİTTİ, ILIK", "oyun bitti, ılık"},
        {"bitti", false, "BITTI", "bitti"},
        {"Γεια", false, "ΓΕΙΑ", "γεια"},
        {"リトライ 重试", false, "リトライ 重试", "リトライ 重试"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTranslator::ToUpper(c.text, c.dottedI), c.upper) << c.text;
        // Lowering starts from the capitals, so it also undoes the capital that began the original
        // text.
        EXPECT_EQ(TextTranslator::ToLower(c.upper, c.dottedI), c.lower) << c.upper;
    }
    // Bytes that are no UTF-8 pass through as they are.
    EXPECT_EQ(TextTranslator::ToUpper("a\xC3", false), "A\xC3");
    // The literals are split because "b" is a hex digit and would be read as part of the escape. A
    // bad byte must not stop the letters after it from being raised.
    EXPECT_EQ(TextTranslator::ToUpper("\xFF"
                                      "b",
                                      false),
              "\xFF"
              "B");
}

}  // namespace

TEST_F(StoredLanguageTest, AMissingKeyFallsBackOnlyWhereTheCallerGivesAFallback) {
    Load("Deutsch");
    EXPECT_EQ(MultiLang::GetTranslationOr("gift_ready", "Ready!"), "Bereit!");
    // No such language exists, so the table is empty and every key is missing.
    Load("Klingon");
    engine::LogCapture log;
    EXPECT_EQ(MultiLang::GetTranslationOr("gift_ready", "Ready!"), "Ready!");
    EXPECT_EQ(MultiLang::GetTranslation("gift_ready"), "");
    // The lookup with a fallback reports the missing key too, hence two entries.
    EXPECT_EQ(log.CountContaining("There is no key with name: [gift_ready]"), 2u);
}

// The gift timer's "Ready!" and the version line were English in every language, and its wait
// was written the English way.
TEST(TranslatedGameTexts, TheTimersReadyAndTheVersionLineFollowTheLanguage) {
    const struct {
        const char* language;
        const char* waiting;
        const char* ready;
        const char* version;
    } cases[] = {{"English", "0h04m 05s", "Ready!", "version "},
                 {"Deutsch", "0 h 04 min 05 s", "Bereit!", "Version "},
                 {"Russkiy", "0 ч 04 мин 05 с", "Готово!", "версия "},
                 {"Nihongo", "0時間04分05秒", "準備OK！", "バージョン "}};
    constexpr uint64_t second = engine::LocalClock::ticksPerSecond;
    // The clock is held at chosen moments, which makes the remaining wait exact instead of
    // depending on how fast the test runs.
    const uint64_t start = engine::LocalClock::NowTicks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        testing_support::GameWorld game;
        game.Settings().SetString("language", c.language);
        engine::LocalClock::SetNowForTesting(start);
        game.Load(0);
        game.Frames(2);
        EXPECT_EQ(menutest::Find<engine::RichText>(game, "Version").GetText(),
                  c.version + std::string(engine::AppInfo::Version()));
        // This starts a wait of 300 seconds: 55 seconds later 245 remain, shown as 4 minutes and 5
        // seconds. The jump to 3600 seconds is well past its end.
        tiltstreak::LevelPanelManager::Instance->UnlockNextAdLevel();
        engine::LocalClock::SetNowForTesting(start + 55 * second);
        game.Frames(2);
        EXPECT_EQ(menutest::Find<tiltstreak::GiftTimer>(game, "Rewards").Time->GetText(),
                  c.waiting);
        engine::LocalClock::SetNowForTesting(start + 3600 * second);
        game.Frames(2);
        EXPECT_EQ(menutest::Find<tiltstreak::GiftTimer>(game, "Rewards").Time->GetText(), c.ready);
        // The held time is global, so it is released before anything else reads the clock.
        engine::LocalClock::ClearNowForTesting();
    }
}

namespace {

MultiLang::Table LanguageFile(const std::filesystem::path& path) {
    // Binary mode hands the parser the bytes as they are on disk, line endings included.
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    MultiLang::Table table;
    EXPECT_TRUE(MultiLang::ParseInto(text, table)) << path;
    return table;
}

// The inline tags and the numbers filled in ("<b>", "</wobbly>", "{n}"), in order of appearance.
std::vector<std::string> Marks(const std::string& text) {
    std::vector<std::string> marks;
    // Only lower-case tags without attributes and one-letter placeholders count as marks.
    static const std::regex mark(R"(</?[a-z]+>|\{[a-z]\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator();
         ++it)
        marks.push_back(it->str());
    // Sorting makes the comparison ignore word order, which differs between languages, while
    // repeated marks still count: "{n} <b>x</b>" gives "</b>", "<b>", "{n}".
    std::sort(marks.begin(), marks.end());
    return marks;
}

}  // namespace

// A key added to English but not to a language shows as empty text there, and a translation
// that loses an effect tag or a "{n}" drops the effect or the number.
TEST(LanguageFiles, EveryLanguageHasEveryKeyWithItsTagsAndNumbers) {
    const std::filesystem::path folder =
        std::filesystem::path(TILTSTREAK_SOURCE_DIR) / "Assets" / "Resources" / "Languages";
    const MultiLang::Table english = LanguageFile(folder / "English.txt");
    int languages = 0;
    // Files are found by listing the folder, so a new language is covered as soon as its file is
    // there. English is among them and is compared with itself.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt")
            continue;
        ++languages;
        const std::string name = entry.path().stem().string();
        const MultiLang::Table table = LanguageFile(entry.path());
        for (const auto& [key, text] : english) {
            const auto found = table.find(key);
            // Carrying on after a missing key lets one run report all of them.
            if (found == table.end()) {
                ADD_FAILURE() << name << " lacks " << key;
                continue;
            }
            EXPECT_EQ(Marks(found->second), Marks(text)) << name << ": " << key;
        }
        for (const auto& [key, text] : table)
            EXPECT_EQ(english.count(key), 1u) << name << " has " << key << ", which English lacks";
        EXPECT_FALSE(table.at("language_name").empty()) << name;
    }
    // Without a minimum, a folder with hardly any files would pass the loop above almost
    // unchecked.
    EXPECT_GE(languages, 11);
    // The page finds the device's language by the files' tags, the game by its own table.
    for (const tiltstreak::ShippedLanguage& shipped : tiltstreak::ShippedLanguages::All()) {
        const std::filesystem::path file = folder / (std::string(shipped.name) + ".txt");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(LanguageFile(file).at("language_tag"), shipped.tag) << shipped.name;
    }
}
