/*
 * Prepares translated text for a label: it fills in numbers, cuts out tags and changes case. The
 * case change decodes each UTF-8 character to a code point, maps it with Upper or Lower and
 * encodes the result again. Its dotted-i rule comes from the loaded language unless the caller
 * passes one. Apply runs the steps in a fixed order and hands the result to the label, while the
 * static functions hold no state of their own and can be called separately.
 */
#include "game/text/TextTranslator.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/text/LocalFormat.h"
#include "game/text/MultiLang.h"
#include "game/text/ShippedLanguages.h"

namespace tiltstreak {

namespace {

// Decodes one UTF-8 sequence at `pos`; a byte that starts none is taken as it is, so that text the
// case change cannot read passes through unchanged.
char32_t Decode(std::string_view text, size_t& pos, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    length = lead < 0x80           ? 1
             : (lead >> 5) == 0x6  ? 2
             : (lead >> 4) == 0xE  ? 3
             : (lead >> 3) == 0x1E ? 4
                                   : 0;
    // A byte that cannot lead, or a sequence cut off by the end of the text, gets length 1, so the
    // caller copies that byte and still moves on. The marker 0xFFFFFFFF is larger than any value
    // four bytes can encode.
    if (length == 0 || pos + length > text.size()) {
        length = 1;
        return 0xFFFFFFFF;
    }
    // The shifted mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For é (C3 A9) that gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        // Only the lead byte is given up, so the byte that broke the sequence is decoded afresh on
        // the next call.
        if ((byte(pos + i) & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFFFFFF;
        }
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    return code;
}

void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// In these ranges capital and small letters alternate, the capital first (or second).
bool InPairRange(char32_t code, bool capitalFirst) {
    // Capitals have even codes in the first set of ranges and odd codes in the second, hence the
    // callers' test of the lowest bit. 0x130 and 0x131 are in neither set, because they pair with
    // i and I.
    if (capitalFirst)
        return (code >= 0x100 && code <= 0x12F) || (code >= 0x132 && code <= 0x137) ||
               (code >= 0x14A && code <= 0x177) || (code >= 0x460 && code <= 0x481) ||
               (code >= 0x48A && code <= 0x4BF) || (code >= 0x4D0 && code <= 0x52F);
    return (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E) ||
           (code >= 0x4C1 && code <= 0x4CE);
}

// The letters of the Latin, Greek and Cyrillic alphabets the game's languages write; every other
// character keeps its case. `dottedI`: i and İ, ı and I are pairs (Turkish).
char32_t Upper(char32_t c, bool dottedI) {
    if (c == 'i' && dottedI)
        return 0x130;
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    // 0xF7 is the division sign. The final sigma 0x3C2 has its own case below, since subtracting
    // 0x20 would give the unassigned 0x3A2.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x131)
        return 'I';
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    // The parity test leaves capitals alone: 0x101 becomes 0x100, while 0x100 stays.
    if (InPairRange(c, true) && (c & 1) == 1)
        return c - 1;
    if (InPairRange(c, false) && (c & 1) == 0)
        return c - 1;
    return c;
}

char32_t Lower(char32_t c, bool dottedI) {
    if (c == 'I' && dottedI)
        return 0x131;
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x130)
        return 'i';
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (InPairRange(c, true) && (c & 1) == 0)
        return c + 1;
    if (InPairRange(c, false) && (c & 1) == 1)
        return c + 1;
    return c;
}

std::string ChangeCase(std::string_view text, bool upper, bool dottedI) {
    std::string out;
    // Only a starting size: a Turkish i grows from one byte to two as İ.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t length = 1;
        const char32_t code = Decode(text, pos, length);
        if (code == 0xFFFFFFFF) {
            out.append(text.substr(pos, length));
        } else {
            Encode(upper ? Upper(code, dottedI) : Lower(code, dottedI), out);
        }
        pos += length;
    }
    return out;
}

bool LoadedWritesDottedI() {
    return ShippedLanguages::Of(MultiLang::LoadedLanguage()).dottedI;
}

}  // namespace

std::string TextTranslator::ToUpper(std::string_view text) {
    return ChangeCase(text, true, LoadedWritesDottedI());
}

std::string TextTranslator::ToLower(std::string_view text) {
    return ChangeCase(text, false, LoadedWritesDottedI());
}

std::string TextTranslator::ToUpper(std::string_view text, bool dottedI) {
    return ChangeCase(text, true, dottedI);
}

std::string TextTranslator::ToLower(std::string_view text, bool dottedI) {
    return ChangeCase(text, false, dottedI);
}

std::string TextTranslator::FillNumber(std::string_view text, long long number) {
    const std::string digits = LocalFormat::Number(number);
    std::string filled(text);
    // The search resumes behind the inserted digits, so "{n}/{n}" with 7 becomes "7/7" in two
    // passes.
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
            // Whichever of ">" and a newline comes first decides: "a<b>c" becomes "ac", while the
            // "<" in "1 < 2" stays as text.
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
    // Filling comes first, so tag removal and the case change also act on the inserted text.
    if (fill)
        text = fill(text);
    if (deleteTags)
        text = DeleteTags(text);
    if (uppercase)
        text = ToUpper(text);
    else if (lowercase)
        text = ToLower(text);
    // A plain Text wins over a RichText on the same object; with neither, nothing is shown.
    if (engine::Text* label = Get<engine::Text>())
        label->SetText(text);
    else if (engine::RichText* rich = Get<engine::RichText>())
        rich->SetText(text);
}

}  // namespace tiltstreak
