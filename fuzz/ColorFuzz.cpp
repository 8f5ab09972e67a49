// Colour texts come from the settings store ("theme") and from rich text tags.
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "FuzzCheck.h"
#include "engine/core/Color.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto color = engine::Color::FromHtml(text);
    if (!color)
        return 0;
    FUZZ_CHECK(text.size() == 7 || text.size() == 9);
    FUZZ_CHECK(text[0] == '#');
    // The parsed channels must pack back to the digits that were read.
    char packed[9];
    std::snprintf(packed, sizeof packed, "%08X", static_cast<unsigned>(color->ToRgba8()));
    for (size_t i = 1; i < text.size(); ++i)
        FUZZ_CHECK(std::toupper(static_cast<unsigned char>(text[i])) == packed[i - 1]);
    if (text.size() == 7)
        FUZZ_CHECK(packed[6] == 'F' && packed[7] == 'F');
    return 0;
}
