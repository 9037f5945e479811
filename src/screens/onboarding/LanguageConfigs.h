#pragma once
// LanguageConfigs: the languages the app offers, in list order ("Configs/LanguageConfigs").
// Main thread only.

#include "base/ConfigAsset.h"
#include "base/LanguageConfig.h"

#include <string>
#include <vector>

namespace tintora {

class LanguageConfigs : public ConfigAsset<LanguageConfigs> {
public:
    std::vector<LanguageConfig> configs;

    // The offered language with `code`, or nullptr.
    const LanguageConfig* Find(const std::string& code) const;

    template <class V> void Fields(V& v) { v("configs", configs); }
};

} // namespace tintora
