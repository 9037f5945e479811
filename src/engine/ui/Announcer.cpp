/*
 * Passes messages to screen readers by changing a widget's accessible name and raising events for
 * it. The constructor installs a factory that gives announcers the status bar role. The static
 * helpers look for the nearest canvas at or above a widget and use that canvas's announcer;
 * AnnounceOpened takes its message from the popup's first visible label that is not blank.
 */
#include "engine/ui/Announcer.h"

#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UICanvas.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tintora {

namespace {

// Read as a status line, the role screen readers speak changes of.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}

    static QAccessibleInterface* Make(const QString& className, QObject* object) {
        auto* w = qobject_cast<QWidget*>(object);
        // Null tells Qt to go on to its other factories.
        return className == QLatin1String("tintora::Announcer") && w ? new StatusLineAccessible(w) : nullptr;
    }
};

} // namespace

Announcer::Announcer(QWidget& parent) : QWidget(&parent) {
    setObjectName(QStringLiteral("Announcer"));
    // Without this the widget would take clicks meant for the pixel it covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // shown (a hidden object is skipped by readers) but not seen
    // Removed first so that several announcers leave one entry in the list.
    QAccessible::removeFactory(&StatusLineAccessible::Make);
    QAccessible::installFactory(&StatusLineAccessible::Make);
    show();
}

void Announcer::Announce(const QString& message) {
    if (message.trimmed().isEmpty())
        return;
    last = message;
    setAccessibleName(message);
    // Raised on every call, so the same message twice in a row is signalled twice.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Announcer::AnnounceFrom(QWidget& from, const QString& message) {
    for (QWidget* w = &from; w; w = w->parentWidget()) {
        if (auto* canvas = qobject_cast<UICanvas*>(w)) {
            canvas->Announcer().Announce(message);
            return;
        }
    }
}

void Announcer::AnnounceOpened(QWidget& popup) {
    for (QWidget* w : KeyboardNavigator::InReadingOrder(popup.findChildren<QWidget*>())) {
        auto* label = qobject_cast<TextLabel*>(w);
        // isVisibleTo asks whether the label would show once the popup does, so this also works
        // before the popup is on screen.
        if (label && label->isVisibleTo(&popup) && !label->Text().trimmed().isEmpty()) {
            AnnounceFrom(popup, label->Text().trimmed());
            return;
        }
    }
}

} // namespace tintora
