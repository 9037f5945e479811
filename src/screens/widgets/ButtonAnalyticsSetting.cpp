/*
 * Passes the switch's reads and writes straight to AnalyticsServices, with no copy of the state
 * here.
 */
#include "screens/widgets/ButtonAnalyticsSetting.h"

#include "services/analytics/AnalyticsServices.h"

namespace tintora {

bool ButtonAnalyticsSetting::IsOn() const {
    return AnalyticsServices::IsEnabled();
}

void ButtonAnalyticsSetting::SetOn(bool on) {
    AnalyticsServices::SetEnabled(on);
}

} // namespace tintora
