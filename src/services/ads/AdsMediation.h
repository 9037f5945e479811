#pragma once
// The ad networks the app knows. Only MAX and ADMOB are served; an entry of another network
// never shows anything. Their names ("MAX", "ADMOB", ...) appear as text in events and
// settings.

#include <cstdint>
#include <optional>
#include <string>

namespace tintora {

enum class AdsMediation : std::int32_t {
    MAX = 0,
    ADMOB = 1,
    YANDEX = 2,
    ADMOB_MEDIATION = 3,
    YANDEX_MEDIATION = 4
};

std::string AdsMediationName(AdsMediation network);
std::optional<AdsMediation> ParseAdsMediation(const std::string& name);

} // namespace tintora
