/*
 * Decides which pictures are new by comparing dotted versions. BeginRun copies the stored version
 * into an app-context slot before overwriting it, and IsNew reads only that slot, so BeginRun must
 * come first; until then the slot is empty and nothing counts as new.
 */
#include "catalogue/CatalogueNews.h"

#include "catalogue/TextureConfigItem.h"
#include "engine/core/AppContext.h"
#include "engine/core/Preferences.h"

#include <vector>

namespace tintora {

namespace {
struct NewsState {
    std::string lastVersionRun;
};

std::vector<long> Numbers(const std::string& version) {
    std::vector<long> out;
    long current = 0;
    bool any = false;
    for (char c : version) {
        if (c >= '0' && c <= '9') {
            current = current * 10 + (c - '0');
            any = true;
        } else if (c == '.') {
            out.push_back(current);
            current = 0;
            any = false;
        } else {
            break;
        }
    }
    // Adds the number still being read, or 0 after a trailing dot: "1.2-b" gives 1, 2 and "1."
    // gives 1, 0. Text that starts with neither digit nor dot gives an empty list.
    if (any || !out.empty())
        out.push_back(current);
    return out;
}
} // namespace

void CatalogueNews::BeginRun(Preferences& prefs, const std::string& runningVersion) {
    AppContext::Current().Slot<NewsState>().lastVersionRun = prefs.GetString(LastVersionKey);
    // An empty running version leaves the stored one in place.
    if (!runningVersion.empty() && prefs.GetString(LastVersionKey) != runningVersion)
        prefs.SetString(LastVersionKey, runningVersion);
}

const std::string& CatalogueNews::LastVersionRun() {
    return AppContext::Current().Slot<NewsState>().lastVersionRun;
}

bool CatalogueNews::IsNew(const TextureConfigItem& picture) {
    return IsNewSince(picture.addedIn, LastVersionRun());
}

bool CatalogueNews::IsNewSince(const std::string& addedIn, const std::string& lastRun) {
    return !addedIn.empty() && !lastRun.empty() && CompareVersions(addedIn, lastRun) > 0;
}

int CatalogueNews::CompareVersions(const std::string& a, const std::string& b) {
    const std::vector<long> x = Numbers(a);
    const std::vector<long> y = Numbers(b);
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        // The shorter list is padded with 0: "1.2" against "1.2.1" compares 0 with 1 last and
        // returns -1.
        const long p = i < x.size() ? x[i] : 0;
        const long q = i < y.size() ? y[i] : 0;
        if (p != q)
            return p < q ? -1 : 1;
    }
    return 0;
}

} // namespace tintora
