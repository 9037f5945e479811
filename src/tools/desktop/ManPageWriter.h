#pragma once
// ManPageWriter: the manual page tintora(1), written from the same option table as
// `tintora --help`.

#include "DesktopFileInfo.h"

#include <string>

namespace tintora {

struct ManPageWriter {
    static std::string Write(const DesktopFileInfo& info);
};

} // namespace tintora
