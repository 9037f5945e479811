/*
 * Turns ad network values into text and back by searching one table, so both directions use the
 * same spelling.
 */
#include "services/ads/AdsMediation.h"

#include <array>
#include <utility>

namespace tintora {

namespace {
constexpr std::array<std::pair<AdsMediation, const char*>, 5> kNames{{
    {AdsMediation::MAX, "MAX"},
    {AdsMediation::ADMOB, "ADMOB"},
    {AdsMediation::YANDEX, "YANDEX"},
    {AdsMediation::ADMOB_MEDIATION, "ADMOB_MEDIATION"},
    {AdsMediation::YANDEX_MEDIATION, "YANDEX_MEDIATION"},
}};
} // namespace

std::string AdsMediationName(AdsMediation network) {
    for (const auto& [value, name] : kNames) {
        if (value == network)
            return name;
    }
    // A value outside the table yields its number as text, which ParseAdsMediation does not
    // accept.
    return std::to_string(static_cast<std::int32_t>(network));
}

std::optional<AdsMediation> ParseAdsMediation(const std::string& text) {
    // The match is exact: "MAX" is found, "max" gives nullopt.
    for (const auto& [value, name] : kNames) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

} // namespace tintora
