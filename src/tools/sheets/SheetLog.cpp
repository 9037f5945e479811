#include "SheetLog.h"

#include <QDebug>

void SheetLog::Write(Level level, const QString& text) const {
    if (sink) {
        sink(level, text);
    } else if (level == Level::Info) {
        qInfo().noquote() << text;
    } else {
        qWarning().noquote() << text;
    }
}
