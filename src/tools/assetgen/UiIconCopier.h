#pragma once

#include "OutputFolder.h"

#include <QString>
#include <QStringList>
#include <vector>

// Copies the curated UI icons from the icon set installed on the system into UI/Icons/<name>.svg
// and writes UI/Icons/CREDITS.txt with the set's licence. The list is a text file of
// "ourname<TAB>setname" lines ('#' starts a comment). Both names must be plain icon names
// (lower-case letters, digits, '-' and '_'), so a list line can never reach outside the icon
// folder or the output folder. Every icon must exist and parse as SVG. Main thread (QSvgRenderer).
class UiIconCopier {
public:
    struct Entry {
        QString ourName;
        QString setName;
    };

    UiIconCopier(QString sourceDir, QString licencePath);

    // Parses list text; problems (bad names, duplicates, malformed lines) go to `errors`.
    static std::vector<Entry> ParseList(const QString& text, QStringList& errors);

    // Copies every icon of the list file; false when any icon or the list failed.
    bool Copy(const QString& listPath, OutputFolder& out) const;

private:
    static bool IsPlainName(const QString& name);
    QByteArray Credits(const std::vector<Entry>& entries) const;

    QString sourceDir;
    QString licencePath;
};
