/*
 * Screens the opening characters by hand and leaves the conversion to strtof, so forms that only
 * strtof accepts are turned away first.
 */
#include "engine/core/NumberText.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

bool NumberText::ParseFloat(std::string_view text, float& out) {
    const size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    if (first >= text.size())
        return false;
    // strtof would also skip spaces and take '+' and hexadecimal digits.
    const char lead = text[first];
    const bool digitsOrWord = (lead >= '0' && lead <= '9') || lead == '.' || lead == 'i' ||
                              lead == 'I' || lead == 'n' || lead == 'N';
    const bool hex = lead == '0' && first + 1 < text.size() &&
                     (text[first + 1] == 'x' || text[first + 1] == 'X');
    if (!digitsOrWord || hex)
        return false;
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an older ERANGE would reject a
    // good number.
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE)
        return false;
    out = value;
    return true;
}

}  // namespace engine
