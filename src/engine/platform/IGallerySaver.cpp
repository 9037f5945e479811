/*
 * Accepts a name only if it cannot act as a path; both slash kinds are refused on every platform.
 */
#include "engine/platform/IGallerySaver.h"

namespace tintora {

bool IGallerySaver::IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace tintora
