#pragma once
// Saves what a widget shows (QWidget::grab, also for a widget never shown on screen) as a
// PNG file, so tests can keep a picture of a layout to look at. Creates the folder.

#include <QString>

class QWidget;

namespace tintora {

struct WidgetScreenshot {
    // False when the widget has no size or the file cannot be written.
    static bool Save(QWidget& widget, const QString& path);
};

} // namespace tintora
