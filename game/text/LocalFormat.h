#pragma once

#include <string>
#include <string_view>

namespace tiltstreak {

struct ShippedLanguage;

/// Numbers and times as the loaded language writes them.
class LocalFormat {
public:
    /// Decimal digits with the language's group separator ("12,500", "12.500", "12 500").
    static std::string Number(long long value);
    static std::string Number(long long value, const ShippedLanguage& language);
    /// A tenth-step value: 15 is "1.5" or "1,5".
    static std::string Tenths(int tenths);
    static std::string Tenths(int tenths, const ShippedLanguage& language);
    /// A wait of whole seconds in the language's "format_time" pattern: {h} hours, {m} minutes
    /// and {s} seconds, minutes and seconds in two digits.
    static std::string Duration(long long seconds);
    static std::string Duration(long long seconds, std::string_view pattern);
};

}  // namespace tiltstreak
