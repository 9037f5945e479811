#pragma once
// Announcer: says what happens that is otherwise only seen (a popup opened, a painting
// saved) to a screen reader. Qt here has no announcement event, so it is a status widget,
// invisible and out of the way, whose accessible name takes the message and whose change
// is signalled as a name change and an alert: what a screen reader reads of a live status
// line. Main thread only.

#include <QString>
#include <QWidget>

namespace tintora {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget& parent);

    void Announce(const QString& message);
    // Announces through the announcer of the UI canvas `from` lies on (none: nothing).
    static void AnnounceFrom(QWidget& from, const QString& message);
    // Announces the first text `popup` shows in reading order (its title): that it opened.
    static void AnnounceOpened(QWidget& popup);
    const QString& LastMessage() const { return last; }

private:
    QString last;
};

} // namespace tintora
