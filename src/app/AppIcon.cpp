#include "app/AppIcon.h"

#include "engine/core/AppContext.h"
#include "engine/core/Resources.h"

#include <QString>

namespace tintora {

QIcon AppIcon::Load() {
    QIcon icon;
    const Resources& resources = AppContext::Current().GetResources();
    // The fixed sizes keep small window-list icons sharp; the SVG covers the rest.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string file = resources.Find("App/Icon_" + std::to_string(size), {".png"});
        if (!file.empty())
            icon.addFile(QString::fromStdString(file), QSize(size, size));
    }
    if (const std::string svg = resources.Find("App/Icon", {".svg"}); !svg.empty())
        icon.addFile(QString::fromStdString(svg));
    return icon;
}

} // namespace tintora
