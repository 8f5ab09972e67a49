#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tiltstreak {

/// One language the game ships: its file and how it writes numbers.
struct ShippedLanguage {
    /// The language file's name ("Languages/" + name), which the "language" setting stores.
    std::string_view name;
    /// BCP 47 tag. A device language matches it by its first subtag; a tag with a script
    /// ("zh-Hans") matches only devices that write that script.
    std::string_view tag;
    /// Between groups of three digits.
    std::string_view groupSeparator;
    /// Numbers shorter than this many digits are not grouped (5: "1000" but "10.000").
    int groupFrom = 4;
    std::string_view decimalSeparator;
    /// Upper and lower case of i keep its dot: i and İ, ı and I.
    bool dottedI = false;
};

/// The languages the game ships, in the order the picker lists them.
class ShippedLanguages {
public:
    static constexpr std::string_view fallback = "English";

    static const std::vector<ShippedLanguage>& All();
    /// The entry of the language file `name`; English's for a file the game does not ship.
    static const ShippedLanguage& Of(std::string_view name);
    /// The shipped language of the first device language that has one ("fr-CA" -> French),
    /// English when none has.
    static std::string ForDevice(const std::vector<std::string>& deviceTags);
};

}  // namespace tiltstreak
