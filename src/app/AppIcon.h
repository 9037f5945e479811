#pragma once
// AppIcon: the app's own icon for its windows, from the icon files the asset generator
// draws (App/Icon_<size>.png, App/Icon.svg), so the window shows the same picture as the
// menu entry even when no icon theme is installed. Needs a Gui application.

#include <QIcon>

namespace tintora {

struct AppIcon {
    // Every size found in the app's resources; a null icon when there are none.
    static QIcon Load();
};

} // namespace tintora
