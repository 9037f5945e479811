#pragma once
// What kind of device the app believes it runs on. The desktop build answers "not mobile"
// for input (mouse wheel, middle-drag and pinch all work) and behaves as the Android
// build everywhere else (ads, back key, sending the app to the background).

namespace tintora {

struct PlatformProfile {
    bool isMobileInput = false;
    bool isAndroid = true;
    bool isIOS = false;
    bool isEditor = false;
    // Ad and revenue events are not sent from a debug build.
    bool isDebugBuild = false;
};

} // namespace tintora
