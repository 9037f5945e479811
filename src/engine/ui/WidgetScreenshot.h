#pragma once
// Saves what a widget shows (QWidget::grab, also for a widget never shown on screen) as a
// PNG file, written crash-safe and checked like every file of ours, so tests and the tour
// can keep a picture of a layout to look at. Creates the folder.

#include <QString>

#include <string>

class QWidget;

namespace tintora {

struct WidgetScreenshot {
    // False, with the reason in *error when given, when the widget has no size or the file
    // cannot be written.
    static bool Save(QWidget& widget, const QString& path, std::string* error = nullptr);
};

} // namespace tintora
