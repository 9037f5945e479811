/*
 * Grabs a widget into an image and hands it to ImageFile, which reports write errors; a widget
 * without a size is refused before grabbing.
 */
#include "engine/ui/WidgetScreenshot.h"

#include "engine/gfx/ImageFile.h"

#include <QPixmap>
#include <QWidget>

namespace tintora {

bool WidgetScreenshot::Save(QWidget& widget, const QString& path, std::string* error) {
    if (widget.width() <= 0 || widget.height() <= 0) {
        if (error)
            *error = "the widget has no size";
        return false;
    }
    return ImageFile::Write(widget.grab().toImage(), path.toStdString(), error);
}

} // namespace tintora
