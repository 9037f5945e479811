/*
 * Reads the ad values from the remote settings, checks them and writes them to AdsSDK, then sets
 * the timer from the result. Each value is written as soon as it passes, so an exception leaves
 * the earlier ones applied and the timer as it was.
 */
#include "services/ads/AdsRemoteSettings.h"

#include "engine/core/Log.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsTimeManager.h"

#include <cmath>
#include <stdexcept>

namespace tintora {

namespace {
std::string Number(std::int64_t v) {
    return std::to_string(v);
}
} // namespace

void AdsRemoteSettings::ApplyRemoteSettings(const IRemoteSettingsService& remote) {
    const auto sdk = AdsSDK::ins();
    if (!sdk)
        throw std::runtime_error("the ad settings (AdsSDK) are missing");

    const auto reward = remote.GetValue("TIME_ADS_CAPPING_REWARD");
    const auto rewardSeconds = reward.AsInt64();
    // This tests whether a number was read at all; a value of 0 gets past it and is refused by the
    // range check below.
    if (!rewardSeconds)
        throw std::runtime_error("TIME_ADS_CAPPING_REWARD is not a whole number: \"" + reward.Text() + "\"");
    // Exactly 20 is accepted and makes the countdown fill the whole cycle; 19 would put its start
    // at -1, so it is refused.
    if (static_cast<float>(*rewardSeconds) < CountdownSeconds)
        Log::Warning("Remote settings: TIME_ADS_CAPPING_REWARD " + Number(*rewardSeconds) +
                     " is shorter than its 20-second countdown; keeping " +
                     Number(std::lround(sdk->timeAdsCappingReward)));
    else
        sdk->timeAdsCappingReward = static_cast<float>(*rewardSeconds);

    const auto inter = remote.GetValue("TIME_ADS_CAPPING_INTER");
    const auto interSeconds = inter.AsInt64();
    if (!interSeconds)
        throw std::runtime_error("TIME_ADS_CAPPING_INTER is not a whole number: \"" + inter.Text() + "\"");
    if (*interSeconds <= 0)
        Log::Warning("Remote settings: TIME_ADS_CAPPING_INTER " + Number(*interSeconds) +
                     " is not a positive time; keeping " + Number(std::lround(sdk->timeAdsCappingInter)));
    else
        sdk->timeAdsCappingInter = static_cast<float>(*interSeconds);

    sdk->aoaMediationNetwork = "ADMOB";
    sdk->bannerMediationNetwork = "ADMOB";

    const auto turn = remote.GetValue("isUseMediationTurn");
    const auto useTurn = turn.AsBool();
    if (!useTurn)
        throw std::runtime_error("isUseMediationTurn is not a boolean: \"" + turn.Text() + "\"");
    sdk->isUseMediationTurn = *useTurn;

    // This order is fixed here, not read from the remote values, and replaces the one AdsSDK took
    // from AdsServices.
    sdk->adsPriority = {{AdsMediation::MAX, 0}, {AdsMediation::ADMOB, 1}};

    if (auto timer = AdsTimeManager::I()) {
        // The timer reads the setting, not the remote value, so a refused number still leaves a
        // matching pair: a kept 25 gives a cycle of 25 with the countdown from 5.
        timer->maxTime = sdk->timeAdsCappingReward;
        timer->timeToShowCountdown = sdk->timeAdsCappingReward - CountdownSeconds;
    }
}

} // namespace tintora
