/*
 * Pins down, with literal results, how numbers and durations are written in each language and
 * which shipped language a device gets. ShippedLanguages::Of turns a name into the entry that
 * LocalFormat takes its separators from, while durations depend only on the pattern passed in.
 */
#include "game/text/LocalFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/text/ShippedLanguages.h"

namespace {

using tiltstreak::LocalFormat;
using tiltstreak::ShippedLanguages;

TEST(LocalFormat, NumbersAsEachLanguageGroupsThem) {
    // An unknown name formats like English. The smallest long long is included because its
    // magnitude does not fit the type, so simply negating it would overflow.
    const struct {
        const char* language;
        long long value;
        const char* text;
    } cases[] = {
        {"English", 999, "999"},
        {"English", 1200, "1,200"},
        {"English", -1234567, "-1,234,567"},
        {"Deutsch", 1200, "1.200"},
        // Spanish and Polish group from five digits on.
        {"Espanol", 1200, "1200"},
        {"Espanol", 12500, "12.500"},
        {"Polski", 12500, "12\u00A0500"},
        {"Francais", 1200, "1\u202F200"},
        {"Russkiy", 1200, "1\u00A0200"},
        {"Nihongo", 1200, "1,200"},
        {"Klingon", 1200, "1,200"},
        {"English", LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalFormat::Number(c.value, ShippedLanguages::Of(c.language)), c.text)
            << c.language << " " << c.value;
    }
    EXPECT_EQ(LocalFormat::Tenths(15, ShippedLanguages::Of("English")), "1.5");
    // The value counts tenths, so -5 has a whole part of 0, and the minus sign must be kept apart
    // from it.
    EXPECT_EQ(LocalFormat::Tenths(-5, ShippedLanguages::Of("Deutsch")), "-0,5");
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours are not padded, minutes and seconds take
// two digits, negative durations count as zero, and a placeholder may repeat or be absent.
TEST(LocalFormat, DurationsFillTheLanguagesPattern) {
    EXPECT_EQ(LocalFormat::Duration(3725, "{h}h{m}m {s}s"), "1h02m 05s");
    EXPECT_EQ(LocalFormat::Duration(245, "{h}時間{m}分{s}秒"), "0時間04分05秒");
    EXPECT_EQ(LocalFormat::Duration(-3, "{h} ч {m} мин {s} с"), "0 ч 00 мин 00 с");
    EXPECT_EQ(LocalFormat::Duration(61, "{m}:{s} ({m})"), "01:01 (01)");
}

TEST(ShippedLanguages, TheDeviceLanguageChoosesTheFirstShippedOne) {
    // Tags are tried in the device's order, ignoring letter case and accepting "_" for "-". Empty
    // and unshipped tags are passed over, and English is the answer when none fits.
    const struct {
        std::vector<std::string> device;
        const char* language;
    } cases[] = {
        {{"fr-CA"}, "Francais"},
        {{"pt-BR"}, "Portugues"},
        {{"pt-PT"}, "Portugues"},
        {{"pt_BR"}, "Portugues"},
        {{"TR"}, "Turkce"},
        {{"ja-JP"}, "Nihongo"},
        {{"zh-CN"}, "Zhongwen"},
        {{"zh"}, "Zhongwen"},
        {{"zh-Hans-HK"}, "Zhongwen"},
        // Traditional characters are not shipped: the next language the device asks for.
        {{"zh-TW", "ja"}, "Nihongo"},
        {{"zh-Hant"}, "English"},
        {{"nl-NL", "de-AT"}, "Deutsch"},
        {{"nl-NL"}, "English"},
        {{"", "es-419"}, "Espanol"},
        {{}, "English"},
    };
    for (const auto& c : cases) {
        std::string device;
        for (const std::string& tag : c.device)
            device += tag + ",";
        EXPECT_EQ(ShippedLanguages::ForDevice(c.device), c.language) << device;
    }
}

}  // namespace
