/*
 * Holds NumberText::ParseFloat to the answers of std::from_chars over a table of good, odd and
 * broken texts.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "engine/core/NumberText.h"

using engine::NumberText;

// The wasm build reads floats with NumberText; on this build std::from_chars is there to say what
// the answer must be.
TEST(NumberText, ReadsFloatsExactlyAsFromCharsDoes) {
    const char* texts[] = {"1.5",  "-2",   "1e3", ".5",    "0",   "-0.0", "3.4028235e38",
                           "inf",  "-nan", "",    "-",     " 1",  "+1",   "0x10",
                           "1.5x", "1e",   "abc", "1e999", "--1", "1 ",   "nan(x)"};
    for (const char* text : texts) {
        const std::string s = text;
        // A start value that no text in the table spells, so an untouched output can be told from
        // a parsed one.
        float expected = 7.0f;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), expected);
        // The whole text must be used up: from_chars reads 1.5 from "1.5x" but stops at the x,
        // which counts as a failure here.
        const bool fromChars = error == std::errc() && end == s.data() + s.size();
        float got = 7.0f;
        EXPECT_EQ(NumberText::ParseFloat(s, got), fromChars) << '"' << s << '"';
        // A NaN differs from itself, so for "-nan" only the success flag is compared.
        if (fromChars && expected == expected) {
            EXPECT_EQ(got, expected) << '"' << s << '"';
        } else if (!fromChars) {
            EXPECT_EQ(got, 7.0f) << "left as it was for \"" << s << '"';
        }
    }
}
