#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"

namespace tiltstreak {

/// Puts the translation of one key into the label of its object when its scene starts.
class TextTranslator : public engine::Behaviour {
public:
    std::string key;
    bool uppercase = false;
    /// Ignored when uppercase is set.
    bool lowercase = false;
    bool deleteTags = false;
    std::vector<std::string> tags{"wobbly", "shake", "jelly"};
    /// Fills numbers into the translation before it is shown ("{n}" and the like); may be empty.
    std::function<std::string(const std::string&)> fill;

    /// `text` with every "{n}" replaced by `number` in decimal digits.
    static std::string FillNumber(std::string_view text, long long number);
    /// Removes every "<...>" that closes on the same line.
    static std::string DeleteTags(std::string_view text);
    /// Upper or lower case of the Latin, Greek and Cyrillic letters in UTF-8 text, as the loaded
    /// language writes them (Turkish keeps the dot of i: İ, and I is the capital of ı).
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    /// The same with the dotted-i rule given.
    static std::string ToUpper(std::string_view text, bool dottedI);
    static std::string ToLower(std::string_view text, bool dottedI);

    /// Shows the translation of `key` now (after a change of `key`).
    void Apply();

    void OnFirstFrame() override;
};

}  // namespace tiltstreak
