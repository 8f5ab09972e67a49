/*
 * Takes a translation through a fixed chain of steps and hands the result to a label. Apply looks
 * up the key, lets `fill` insert values, removes tags, changes case and sets the text. The static
 * helpers work on plain strings and need no object, so MultiLang uses ToUpper for its log lines.
 */
#include "game/text/TextTranslator.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

namespace {

// Latin-1 letters are two UTF-8 bytes, 0xC3 then 0x80..0xBF; upper and lower case differ by 0x20
// in the second byte, except for the multiplication and division signs.
constexpr unsigned char latinLead = 0xC3;

std::string ChangeCase(std::string_view text, bool upper) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (upper && c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 0x20);
        } else if (!upper && c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 0x20);
        } else if (c == latinLead && i + 1 < out.size()) {
            const auto next = static_cast<unsigned char>(out[i + 1]);
            // Moves the second byte within the same lead byte: 0xA9 becomes 0x89, which turns a
            // small e with acute into its capital. 0xBF is left out because the capital of that
            // letter lies outside Latin-1.
            if (upper && next >= 0xA0 && next <= 0xBE && next != 0xB7)
                out[i + 1] = static_cast<char>(next - 0x20);
            else if (!upper && next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            // Steps over the second byte, which has been dealt with as part of the pair.
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string TextTranslator::ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::string TextTranslator::ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

std::string TextTranslator::FillNumber(std::string_view text, long long number) {
    const std::string digits = std::to_string(number);
    std::string filled(text);
    // Each search resumes behind the digits just inserted: "{n} of {n}" with 12 becomes "12 of
    // 12".
    for (size_t at = filled.find("{n}"); at != std::string::npos;
         at = filled.find("{n}", at + digits.size()))
        filled.replace(at, 3, digits);
    return filled;
}

std::string TextTranslator::DeleteTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // Stops at whichever comes first, the closing bracket or a line break. "a<b>c" becomes
            // "ac", while a bracket that stays open on its line is kept as text.
            const size_t close = text.find_first_of(">\n", i + 1);
            if (close != std::string_view::npos && text[close] == '>') {
                i = close + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

void TextTranslator::OnFirstFrame() {
    Apply();
}

void TextTranslator::Apply() {
    std::string text = MultiLang::GetTranslation(key);
    // Filling comes first, so tags and letters that it inserts go through the later steps as well.
    // For a missing key it receives an empty text.
    if (fill)
        text = fill(text);
    if (deleteTags)
        text = DeleteTags(text);
    if (uppercase)
        text = ToUpper(text);
    else if (lowercase)
        text = ToLower(text);
    // A plain Text is preferred; the rich label is used when the object has no Text.
    if (engine::Text* label = Get<engine::Text>())
        label->SetText(text);
    else if (engine::RichText* rich = Get<engine::RichText>())
        rich->SetText(text);
}

}  // namespace tiltstreak
