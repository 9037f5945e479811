/*
 * Maps each ad format to a fixed label held in static storage, so callers never free it.
 */
#include "engine/platform/IAdNetwork.h"

namespace tintora {

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::AppOpen:
        return "APPOPEN";
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::MediumRectangle:
        return "MREC";
    }
    // Reached only by a value outside the enumerators.
    return "UNKNOWN";
}

} // namespace tintora
