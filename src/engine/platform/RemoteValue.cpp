/*
 * Parses the text of a setting strictly, giving no value where it does not fit the type.
 */
#include "engine/platform/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tintora {

std::optional<std::int64_t> RemoteValue::AsInt64() const {
    // Tested first, since the empty text of a static value would otherwise fail to parse.
    if (source == Source::Static)
        return 0;
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The number must fill the whole text: "-7" is read, while "12a", "+7", " 7" and overflowing
    // numbers give nothing.
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::optional<bool> RemoteValue::AsBool() const {
    if (source == Source::Static)
        return false;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on")
        return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off")
        return false;
    return std::nullopt;
}

} // namespace tintora
