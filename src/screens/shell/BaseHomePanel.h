#pragma once
// BaseHomePanel: the base of the home screen's tab panels (the library of categories and the
// works panel). A panel is shown while its tab is selected (its object active). The base
// adds no behaviour of its own; it builds the header the panels share — a title bound to a
// term and the round settings button — and holds the settings action both panels run: open
// "SettingPopup" and ask for the medium rectangle with the banner hidden. Main thread only.

#include "framework/BaseUI.h"

#include <QAbstractButton>
#include <QPointer>
#include <string>

namespace tintora {

class BaseHomePanel : public BaseUI {
public:
    static constexpr float HeaderHeight = 230.f;

protected:
    // Builds the header into this panel's widget; returns the settings button.
    QAbstractButton* BuildHeader(const std::string& titleTerm);
    // The settings action of both panels.
    static void OpenSettings();
};

} // namespace tintora
