#pragma once
// MetainfoWriter: the app's AppStream metainfo (what software centres show): name,
// summary and description in every language of the term table, categories, screenshots,
// content rating and the release.

#include "AppTexts.h"
#include "DesktopFileInfo.h"

#include <string>

namespace tintora {

struct MetainfoWriter {
    static std::string Write(const DesktopFileInfo& info, const AppTexts& texts);
};

} // namespace tintora
