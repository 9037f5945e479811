#include "engine/ui/WidgetScreenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace tintora {

bool WidgetScreenshot::Save(QWidget& widget, const QString& path) {
    if (widget.width() <= 0 || widget.height() <= 0)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return widget.grab().save(path, "PNG");
}

} // namespace tintora
