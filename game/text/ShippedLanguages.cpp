/*
 * Holds the fixed table of languages and picks from it, either by file name or by the device's
 * list of language tags. For a device, each tag is lowercased and cut into subtags, then compared
 * with each entry by language and, where the entry names a script, by script as well. Both ways
 * end at English when nothing fits.
 */
#include "game/text/ShippedLanguages.h"

#include <algorithm>
#include <cctype>

namespace tiltstreak {

namespace {

// Between digit groups French writes a narrow no-break space, Polish and Russian a no-break
// space: a number never breaks across lines.
constexpr std::string_view narrowNoBreakSpace = "\u202F";
constexpr std::string_view noBreakSpace = "\u00A0";

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Both separators occur ("pt_BR" from a POSIX locale, "pt-BR" from a browser).
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

// "pt_BR" becomes "pt" and "br". The result has at least one part, even for an empty tag, so
// parts[0] can be read without a check.
std::vector<std::string> Subtags(std::string_view tag) {
    std::vector<std::string> parts;
    const std::string lower = Lower(tag);
    size_t start = 0;
    while (start <= lower.size()) {
        // With no further '-', find returns npos, and the minimum turns that into the end of the
        // text.
        const size_t end = std::min(lower.find('-', start), lower.size());
        parts.push_back(lower.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Chinese without a script subtag is written by its region: Taiwan, Hong Kong and Macau write
// traditional characters.
std::string ScriptOf(const std::vector<std::string>& parts) {
    // A four-letter subtag is taken as the script and outranks the region: "zh-Hans-HK" gives
    // "hans", while "zh-HK" gives "hant" below.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            return parts[i];
    }
    if (parts[0] == "zh") {
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
                return "hant";
        }
        return "hans";
    }
    return {};
}

bool Serves(const ShippedLanguage& language, const std::string& deviceTag) {
    const std::vector<std::string> device = Subtags(deviceTag);
    const std::vector<std::string> shipped = Subtags(language.tag);
    if (device[0] != shipped[0])
        return false;
    const std::string script = ScriptOf(shipped);
    // Regions do not count by themselves: "pt-PT" is served by "pt-BR". Only "zh-Hans" names a
    // script, so "zh-TW" is turned away and plain "zh" is accepted.
    return script.empty() || ScriptOf(device) == script;
}

}  // namespace

const std::vector<ShippedLanguage>& ShippedLanguages::All() {
    static const std::vector<ShippedLanguage> languages = {
        {"English", "en", ",", 4, ".", false},
        {"Deutsch", "de", ".", 4, ",", false},
        {"Espanol", "es", ".", 5, ",", false},
        {"Francais", "fr", narrowNoBreakSpace, 4, ",", false},
        {"Italiano", "it", ".", 4, ",", false},
        {"Portugues", "pt-BR", ".", 4, ",", false},
        {"Polski", "pl", noBreakSpace, 5, ",", false},
        {"Turkce", "tr", ".", 4, ",", true},
        {"Russkiy", "ru", noBreakSpace, 4, ",", false},
        {"Nihongo", "ja", ",", 4, ".", false},
        {"Zhongwen", "zh-Hans", ",", 4, ".", false},
    };
    return languages;
}

const ShippedLanguage& ShippedLanguages::Of(std::string_view name) {
    const std::vector<ShippedLanguage>& all = All();
    for (const ShippedLanguage& language : all) {
        if (language.name == name)
            return language;
    }
    // Relies on English being the first entry of the table.
    return all.front();
}

std::string ShippedLanguages::ForDevice(const std::vector<std::string>& deviceTags) {
    // The device's order outranks the table's: "sv", "fr-CA", "de" gives Francais, although
    // Deutsch stands earlier in the table.
    for (const std::string& tag : deviceTags) {
        if (tag.empty())
            continue;
        for (const ShippedLanguage& language : All()) {
            if (Serves(language, tag))
                return std::string(language.name);
        }
    }
    return std::string(fallback);
}

}  // namespace tiltstreak
