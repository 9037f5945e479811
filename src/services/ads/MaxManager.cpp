/*
 * Runs the MAX side of the ads: it loads, shows and reloads each format on one network. On awake
 * it copies the unit ids and gives the router a set of callbacks per format; Setup then
 * initializes the network and asks for the first ads. The show methods store the caller's actions,
 * and the network's later events run them, reload and report to analytics. Failed loads of
 * interstitial, rewarded and app-open ads are retried after a pause, with a separate counter for
 * each format.
 */
#include "services/ads/MaxManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "services/ads/AdLoadRetry.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsServices.h"
#include "services/ads/RevenueSource.h"
#include "services/analytics/FirebaseManager.h"

namespace tintora {

namespace {
// Callers may pass an empty action; calling an empty std::function directly would throw.
void Run(const std::function<void()>& action) {
    if (action)
        action();
}

// Receives the paid events of every format routed in OnSingletonAwake and passes the amount on
// with its source details. The extra log line is for interstitials alone.
void ReportRevenue(const AdRevenueInfo& info) {
    if (info.format == AdFormat::Interstitial)
        Log::Info("Interstitial revenue paid");
    FirebaseManager::ADS_RevenuePain(
        RevenueSource::Mark(info, {{"ad_platform", std::string("AppLovin")},
                                   {"ad_source", info.networkName},
                                   {"ad_unit_name", info.adUnitId},
                                   {"ad_format", std::string(AdFormatLabel(info.format))}}),
        info.revenue);
}
} // namespace

void MaxManager::OnSingletonAwake() {
    auto& services = AdsServices::Current();
    // The ids must be copied before the routes are made, since each route is registered under its
    // id.
    const auto& ids = services.settings.max;
    SdkKey = ids.sdkKey;
    InterstitialAdUnitId = ids.interstitial;
    RewardedAdUnitId = ids.rewarded;
    BannerAdUnitId = ids.banner;
    MrecAdUnitId = ids.mrec;
    AOAAdUnitId = ids.appOpen;
    network = services.MaxShared();
    router.Route(AdFormat::Interstitial, InterstitialAdUnitId, InterstitialCallbacks());
    router.Route(AdFormat::Rewarded, RewardedAdUnitId, RewardedCallbacks());
    router.Route(AdFormat::AppOpen, AOAAdUnitId, AppOpenCallbacks());
    // The banner and the medium rectangle report nothing but their revenue.
    router.Route(AdFormat::Banner, BannerAdUnitId, {});
    router.Route(AdFormat::MediumRectangle, MrecAdUnitId, {});
    router.RoutePaid(ReportRevenue);
    // Listening starts last, when every route is in place, so no event can arrive without its
    // handler.
    router.Listen(network);
}

void MaxManager::OnSingletonDestroy() {
    // The routed callbacks hold a plain pointer to this manager, so they must stop before it is
    // gone.
    router.Stop();
}

void MaxManager::Setup() {
    // Initialization may finish after the manager was destroyed. The weak pointer does not keep it
    // alive, and IsAlive also catches an object that is destroyed but still referenced.
    std::weak_ptr<Object> self = shared_from_this();
    network->Initialize([this, self] {
        if (auto live = self.lock(); !live || !live->IsAlive())
            return;
        Log::Info("MAX SDK Initialized");
        // The first loads wait for the initialized network. The banner is not among them:
        // ShowBanner loads it when first needed.
        LoadAppOpenAd();
        LoadInterstitial();
        LoadRewardedAd();
        LoadMrec();
    });
}

// Interstitial

void MaxManager::LoadInterstitial() {
    // An ad that is already loaded is not asked for again, so the callbacks and the retry can call
    // this without checking first.
    if (!network->HasNetworkAccess() || network->IsReady(AdFormat::Interstitial, InterstitialAdUnitId))
        return;
    network->Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool MaxManager::IsLoadedInterstitial() const {
    return network->IsReady(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool MaxManager::ShowInterstitial(const std::string&, Action OnFinish) {
    // Stored before the show so that the closed or showFailed callback can find it. When this
    // method returns false it has not run the action itself, unlike ShowRewardedAd, which runs
    // OnFail on its failures.
    OnInter_Finish = std::move(OnFinish);
    if (!IsLoadedInterstitial()) {
        FirebaseManager::ads_inter_load_fail("MAX");
        return false;
    }
    const auto shown = network->Show(AdFormat::Interstitial, InterstitialAdUnitId);
    if (!shown) {
        Log::Warning("Lỗi Inter: " + shown.error);
        return false;
    }
    return true;
}

// Builds the interstitial's event handlers. Closing and a failed display both ask for the next ad
// and run the stored finish action, so the caller goes on whether or not the ad was seen.
AdFormatCallbacks MaxManager::InterstitialCallbacks() {
    return {
        .loaded =
            [this](const AdEventInfo&) {
                interstitialRetryAttempt = 0;
                Log::Info("Interstitial loaded");
            },
        .loadFailed =
            [this](const AdEventInfo& info) {
                // The pause is chosen from this format's own counter. Loading, opening or clicking
                // an ad sets it to 0, so a later run of failures begins again with the first
                // pause.
                StartCoroutine(
                    DelayedCall(NextRetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); }));
                Log::Info("Interstitial failed to load with error code: " + info.message);
            },
        .opened =
            [this](const AdEventInfo&) {
                interstitialRetryAttempt = 0;
                Log::Info("Interstitial Displayed");
                FirebaseManager::ads_inter_show("MAX");
            },
        .closed =
            [this](const AdEventInfo&) {
                // The next ad is requested before the finish action runs, so loading does not wait
                // for whatever the game does there.
                LoadInterstitial();
                Run(OnInter_Finish);
                Log::Info("Interstitial dismissed");
                FirebaseManager::ads_inter_close("MAX");
            },
        .showFailed =
            [this](const AdEventInfo& info) {
                LoadInterstitial();
                Run(OnInter_Finish);
                Log::Info("Interstitial failed to display with error code: " + info.message);
            },
        .clicked = [this](const AdEventInfo&) { interstitialRetryAttempt = 0; },
    };
}

// Rewarded ad

void MaxManager::LoadRewardedAd() {
    if (!network->HasNetworkAccess() || network->IsReady(AdFormat::Rewarded, RewardedAdUnitId))
        return;
    network->Load(AdFormat::Rewarded, RewardedAdUnitId);
}

// Starts a rewarded ad and keeps both actions for RewardedCallbacks. On a false return OnFail has
// already run, so the caller must not run it again; on true the outcome comes later, except with
// development tools.
bool MaxManager::ShowRewardedAd(const std::string& placement, Action OnFinish, Action OnFail) {
    Log::Info("Call reward");
    // Kept because the handlers report show, failure and completion under this placement.
    _rewardPlacement = placement;
    // With development tools the reward is granted at once: no ad is shown, nothing is reported
    // and the stored actions stay as they were.
    if (AdsManager::InDevelopmentTools()) {
        Run(OnFinish);
        return true;
    }
    OnRewardAds_Complete = std::move(OnFinish);
    OnRewardAds_Fail = std::move(OnFail);
    // Clears a reward left from an earlier ad, which would otherwise count for this one when it
    // closes.
    recieveReward = false;
    FirebaseManager::ads_reward_click(placement);
    if (!network->IsReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        Log::Warning("Lỗi chưa load đc Video Ads");
        // This attempt fails, but a load is requested so that a later one can succeed.
        LoadRewardedAd();
        Run(OnRewardAds_Fail);
        return false;
    }
    const auto shown = network->Show(AdFormat::Rewarded, RewardedAdUnitId);
    if (!shown) {
        Log::Info("Lỗi VideoAds: " + shown.error);
        Run(OnRewardAds_Fail);
        return false;
    }
    // Set only after the show was accepted; the closed and showFailed handlers clear it.
    AdsManager::SetShowingVideoAds(true);
    return true;
}

// Builds the rewarded ad's event handlers. The reward event only sets recieveReward, and the
// closed event then picks the action: complete if the mark is set, fail if the user left early.
AdFormatCallbacks MaxManager::RewardedCallbacks() {
    return {
        .loaded =
            [this](const AdEventInfo&) {
                Log::Info("Rewarded ad loaded");
                rewardedRetryAttempt = 0;
            },
        .loadFailed =
            [this](const AdEventInfo& info) {
                // The counter is separate from the interstitial's, so failures there do not
                // lengthen this pause.
                StartCoroutine(
                    DelayedCall(NextRetryDelay(rewardedRetryAttempt), [this] { LoadRewardedAd(); }));
                Log::Info("Rewarded ad failed to load with error code: " + info.message);
                FirebaseManager::ads_reward_fail(_rewardPlacement, "Load Fail: " + info.message);
            },
        .opened =
            [this](const AdEventInfo&) {
                // Each display starts without a reward, so only an event that follows this one can
                // earn it.
                recieveReward = false;
                Log::Info("Rewarded ad displayed");
                FirebaseManager::ads_reward_show(_rewardPlacement);
            },
        .closed =
            [this](const AdEventInfo&) {
                LoadRewardedAd();
                if (recieveReward) {
                    recieveReward = false;
                    // The action is moved out and the member cleared before it runs. It can
                    // therefore run only once, and an action stored during the call is not wiped
                    // afterwards.
                    auto complete = std::move(OnRewardAds_Complete);
                    OnRewardAds_Complete = nullptr;
                    Run(complete);
                } else {
                    auto fail = std::move(OnRewardAds_Fail);
                    OnRewardAds_Fail = nullptr;
                    Run(fail);
                }
                // Cleared after the action, which therefore still runs with the flag set.
                AdsManager::SetShowingVideoAds(false);
                Log::Info("Rewarded ad dismissed");
            },
        .showFailed =
            [this](const AdEventInfo& info) {
                LoadRewardedAd();
                // An ad that could not be displayed earns nothing, so the fail action runs without
                // looking at recieveReward.
                auto fail = std::move(OnRewardAds_Fail);
                OnRewardAds_Fail = nullptr;
                Run(fail);
                AdsManager::SetShowingVideoAds(false);
                Log::Info("Rewarded ad failed to display with error code: " + info.message);
                FirebaseManager::ads_reward_fail(_rewardPlacement, "Display Fail: " + info.message);
            },
        .clicked = [](const AdEventInfo&) { Log::Info("Rewarded ad clicked"); },
        .rewarded =
            [this](const AdRewardInfo&) {
                // The complete action waits for the closed event, so the game does not hand out
                // the reward while the ad is still on screen.
                recieveReward = true;
                Log::Info("Rewarded ad received reward");
                FirebaseManager::ads_reward_complete(_rewardPlacement);
            },
    };
}

// Banner, medium rectangle

void MaxManager::ShowBanner() {
    if (AdsManager::InDevelopmentTools())
        return;
    // The banner is loaded once, on the first call; later calls only show it again. Show follows
    // at once, without waiting for a loaded event.
    if (!bannerCreated) {
        bannerCreated = true;
        network->Load(AdFormat::Banner, BannerAdUnitId);
    }
    network->Show(AdFormat::Banner, BannerAdUnitId);
}

void MaxManager::HideBanner() {
    // Before the first ShowBanner there is nothing to hide, so the network is not called.
    if (bannerCreated)
        network->Hide(AdFormat::Banner, BannerAdUnitId);
}

void MaxManager::LoadMrec() {
    // Asked for without a readiness test; Setup makes this request once the network is
    // initialized.
    network->Load(AdFormat::MediumRectangle, MrecAdUnitId);
}

void MaxManager::HideMrec() {
    if (AdsManager::InDevelopmentTools())
        return;
    const auto hidden = network->Hide(AdFormat::MediumRectangle, MrecAdUnitId);
    if (!hidden)
        Log::Warning("Lỗi Inter: " + hidden.error);
}

// App-open ad

void MaxManager::LoadAppOpenAd() {
    // Unlike the other two loaders this does not test for network access, so a request made
    // offline can come back as a failed load and be retried.
    if (AdsManager::InDevelopmentTools() || network->IsReady(AdFormat::AppOpen, AOAAdUnitId))
        return;
    network->Load(AdFormat::AppOpen, AOAAdUnitId);
}

bool MaxManager::ShowAOA() {
    // False covers a missing ad, a refused show and development tools alike; the caller cannot
    // tell them apart.
    if (AdsManager::InDevelopmentTools() || !network->IsReady(AdFormat::AppOpen, AOAAdUnitId))
        return false;
    const auto shown = network->Show(AdFormat::AppOpen, AOAAdUnitId);
    if (!shown) {
        Log::Info("Lỗi Inter: " + shown.error);
        return false;
    }
    // Like AdMob's: the return from this ad is the app's own, and must not try another.
    AdsManager::SetShowingVideoAds(true);
    return true;
}

AdFormatCallbacks MaxManager::AppOpenCallbacks() {
    return {
        .loaded = [this](const AdEventInfo&) { aoaRetryAttempt = 0; },
        // A failed app-open load is tried again after a growing pause, so that a network
        // with no fill is not asked without end.
        .loadFailed =
            [this](const AdEventInfo&) {
                // The retry goes through LoadAppOpenAd, so it does nothing if an ad has become
                // ready during the pause.
                StartCoroutine(DelayedCall(NextRetryDelay(aoaRetryAttempt), [this] { LoadAppOpenAd(); }));
            },
        // A used app-open ad is replaced, so that a later return to the app can show one.
        .closed = [this](const AdEventInfo&) { LoadAppOpenAd(); },
        .showFailed = [this](const AdEventInfo&) { LoadAppOpenAd(); },
    };
}

} // namespace tintora
