#pragma once
// ImportOptions: the choices the preview offers. An unset kind takes the guessed one; the
// detail (about this many regions, ImportLimits::MinDetail..MaxDetail) is used for photos.

#include "import/ImportKind.h"
#include "import/ImportLimits.h"

#include <optional>

namespace tintora {

struct ImportOptions {
    std::optional<ImportKind> kind;
    int detail = ImportLimits::DefaultDetail;
};

} // namespace tintora
