/*
 * Finds the first language whose code matches exactly; the pointer returned points into `configs`
 * and is valid only while that vector is unchanged.
 */
#include "screens/onboarding/LanguageConfigs.h"

#include <algorithm>

namespace tintora {

const LanguageConfig* LanguageConfigs::Find(const std::string& code) const {
    const auto it =
        std::find_if(configs.begin(), configs.end(), [&](const auto& c) { return c.code == code; });
    return it == configs.end() ? nullptr : &*it;
}

} // namespace tintora
