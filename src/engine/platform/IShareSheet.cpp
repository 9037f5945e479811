/*
 * Turns a share outcome into fixed text; Unknown and values outside the enumeration both end as
 * "Unknown".
 */
#include "engine/platform/IShareSheet.h"

namespace tintora {

const char* ShareResultName(ShareResultKind kind) {
    switch (kind) {
    case ShareResultKind::Shared:
        return "Shared";
    case ShareResultKind::NotShared:
        return "NotShared";
    case ShareResultKind::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace tintora
