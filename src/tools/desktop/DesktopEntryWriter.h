#pragma once
// DesktopEntryWriter: the app's menu entry (freedesktop desktop entry), with the name,
// comment and keywords in every language of the term table.

#include "AppTexts.h"
#include "DesktopFileInfo.h"

#include <string>

namespace tintora {

struct DesktopEntryWriter {
    static std::string Write(const DesktopFileInfo& info, const AppTexts& texts);
};

} // namespace tintora
