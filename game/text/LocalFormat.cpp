/*
 * Turns numbers and durations into text by the rules of the loaded language. The short overloads
 * look up those rules, or the time pattern, and pass them to the longer ones, which do the work
 * and depend on their arguments alone.
 */
#include "game/text/LocalFormat.h"

#include <cstdio>

#include "game/text/MultiLang.h"
#include "game/text/ShippedLanguages.h"

namespace tiltstreak {

namespace {

// The pattern the game showed before its languages had their own.
constexpr std::string_view defaultTimePattern = "{h}h{m}m {s}s";

const ShippedLanguage& Loaded() {
    return ShippedLanguages::Of(MultiLang::LoadedLanguage());
}

std::string TwoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

void ReplaceAll(std::string& text, std::string_view field, const std::string& value) {
    // The search resumes behind the inserted value, so inserted text is never searched again.
    for (size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

}  // namespace

std::string LocalFormat::Number(long long value) {
    return Number(value, Loaded());
}

std::string LocalFormat::Number(long long value, const ShippedLanguage& language) {
    // Unsigned, so that the most negative value has a magnitude.
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    const bool grouped = static_cast<int>(digits.size()) >= language.groupFrom;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: in 12500 that is before
        // index 2, with three digits left, which gives "12,500" in English.
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0)
            out += language.groupSeparator;
        out += digits[i];
    }
    return out;
}

std::string LocalFormat::Tenths(int tenths) {
    return Tenths(tenths, Loaded());
}

std::string LocalFormat::Tenths(int tenths, const ShippedLanguage& language) {
    // Widened before the sign changes, because the lowest int has no positive counterpart in int.
    const long long magnitude = tenths < 0 ? -static_cast<long long>(tenths) : tenths;
    // The sign is written apart, since -5 / 10 is 0 and would lose it: -5 becomes "-0.5" in
    // English.
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += language.decimalSeparator;
    text += std::to_string(magnitude % 10);
    return text;
}

std::string LocalFormat::Duration(long long seconds) {
    // Read without the missing-key error line: a timer shows a duration every frame.
    if (MultiLang::Fields) {
        const auto found = MultiLang::Fields->find("format_time");
        if (found != MultiLang::Fields->end())
            return Duration(seconds, found->second);
    }
    return Duration(seconds, defaultTimePattern);
}

std::string LocalFormat::Duration(long long seconds, std::string_view pattern) {
    // A wait that has run out shows as zero.
    if (seconds < 0)
        seconds = 0;
    std::string text(pattern);
    // Hours are neither padded nor capped at a day. With the default pattern 3725 seconds give
    // "1h02m 05s" and 90000 give "25h00m 00s".
    ReplaceAll(text, "{h}", std::to_string(seconds / 3600));
    ReplaceAll(text, "{m}", TwoDigits(seconds % 3600 / 60));
    ReplaceAll(text, "{s}", TwoDigits(seconds % 60));
    return text;
}

}  // namespace tiltstreak
