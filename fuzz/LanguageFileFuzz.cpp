// Language files are plain text anyone can edit, and a name stored by the developer tools picks
// one.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/text/MultiLang.h"

using tiltstreak::MultiLang;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    MultiLang::Table table;
    const bool complete = MultiLang::ParseInto(text, table);
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    FUZZ_CHECK(table.size() <= lines);
    for (const auto& [key, value] : table) {
        // A key is the text before a line's first "=", so it holds neither.
        FUZZ_CHECK(key.find('=') == std::string::npos);
        FUZZ_CHECK(key.find('\n') == std::string::npos);
        FUZZ_CHECK(key.empty() || key.front() != '#');
        // Unescaping only ever shortens a value.
        FUZZ_CHECK(value.size() <= text.size());
    }
    // Parsing is a pure function of the text.
    MultiLang::Table again;
    FUZZ_CHECK(MultiLang::ParseInto(text, again) == complete);
    FUZZ_CHECK(again == table);
    // A stored language name never reaches outside the language folder.
    const std::string name(text.substr(0, std::min<size_t>(text.size(), 64)));
    if (MultiLang::IsSafeLanguageName(name)) {
        FUZZ_CHECK(name.find('/') == std::string::npos && name.find("..") == std::string::npos);
    }
    return 0;
}
