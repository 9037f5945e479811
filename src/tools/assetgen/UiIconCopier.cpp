/*
 * Reads the icon list, copies the listed SVGs into the output folder, deletes SVGs there that the
 * list does not name, and writes the credits last. Problems go into the output folder's error list
 * and the work carries on with the next line or icon, so one run can report several. Only an
 * unreadable list file stops it early, before anything in the folder is touched.
 */
#include "UiIconCopier.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

UiIconCopier::UiIconCopier(QString iconsDir, QString licence)
    : sourceDir(std::move(iconsDir)), licencePath(std::move(licence)) {}

bool UiIconCopier::IsPlainName(const QString& name) {
    // Both ends are anchored and dots and slashes are not in the set: "arrow-left" passes, while
    // "../x", "a/b" and "-a" fail.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9][a-z0-9_-]*$"));
    return plain.match(name).hasMatch();
}

std::vector<UiIconCopier::Entry> UiIconCopier::ParseList(const QString& text, QStringList& errors) {
    std::vector<Entry> entries;
    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Empty parts are dropped, so several tabs may line up the columns: two tabs between the
        // names still give two fields.
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        // Blank and comment lines are counted too, so the number matches the one an editor shows.
        const QString where = QStringLiteral("icon list line %1").arg(i + 1);
        if (fields.size() != 2) {
            errors.append(where + QStringLiteral(": expected 'ourname<TAB>iconname'"));
            continue;
        }
        const QString ours = fields[0].trimmed();
        const QString theirs = fields[1].trimmed();
        if (!IsPlainName(ours) || !IsPlainName(theirs)) {
            errors.append(where + QStringLiteral(": names must be lower-case letters, digits, '-' or '_'"));
            continue;
        }
        // Only our name has to be unique, because it becomes the file name; one icon of the set
        // may be listed under several of our names. The first line with a name is the one kept.
        if (seen.contains(ours)) {
            errors.append(where + QStringLiteral(": '%1' is listed twice").arg(ours));
            continue;
        }
        seen.insert(ours);
        entries.push_back({ours, theirs});
    }
    return entries;
}

bool UiIconCopier::Copy(const QString& listPath, OutputFolder& out) const {
    QFile listFile(listPath);
    if (!listFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.AddError(QStringLiteral("cannot read icon list %1").arg(listPath));
        return false;
    }
    QStringList errors;
    // Lines that parsed are still copied when others are bad; the errors just make the final
    // result false.
    const std::vector<Entry> entries = ParseList(QString::fromUtf8(listFile.readAll()), errors);
    bool ok = errors.isEmpty();
    for (const QString& e : errors) {
        out.AddError(e);
    }
    for (const Entry& entry : entries) {
        QFile svg(QDir(sourceDir).filePath(entry.setName + QStringLiteral(".svg")));
        if (!svg.open(QIODevice::ReadOnly)) {
            out.AddError(QStringLiteral("icon '%1' not found in %2").arg(entry.setName, sourceDir));
            ok = false;
            continue;
        }
        const QByteArray bytes = svg.readAll();
        if (!QSvgRenderer(bytes).isValid()) {
            out.AddError(QStringLiteral("icon '%1' is not a valid SVG").arg(entry.setName));
            ok = false;
            continue;
        }
        // WriteBytes stands to the left of && so that it runs even when ok is already false; the
        // other way round, every icon after the first failure would be skipped.
        ok = out.WriteBytes(QStringLiteral("UI/Icons/%1.svg").arg(entry.ourName), bytes) && ok;
    }
    // Icons dropped from the list must not linger in the output from an earlier run.
    QSet<QString> listed;
    // Built from all parsed entries, not just the copied ones, so an icon whose source cannot be
    // read now keeps its file from an earlier run.
    for (const Entry& entry : entries) {
        listed.insert(entry.ourName + QStringLiteral(".svg"));
    }
    QDir iconDir(QDir(out.Root()).filePath(QStringLiteral("UI/Icons")));
    for (const QString& file : iconDir.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        if (!listed.contains(file)) {
            iconDir.remove(file);
        }
    }
    // Same order as in the loop: the credits are written even after an icon has failed.
    return out.WriteBytes(QStringLiteral("UI/Icons/CREDITS.txt"), Credits(entries)) && ok;
}

QByteArray UiIconCopier::Credits(const std::vector<Entry>& entries) const {
    QByteArray text;
    text += "UI icons in this folder are Bootstrap Icons, copyright The Bootstrap Authors,\n"
            "released under the MIT licence, as installed by the Debian package bootstrap-icons.\n"
            "Licence text: " +
            licencePath.toUtf8() + "\n\nIcons (our name <- icon set name):\n";
    for (const Entry& e : entries) {
        text += "  " + e.ourName.toUtf8() + " <- " + e.setName.toUtf8() + "\n";
    }
    QFile licence(licencePath);
    // An unreadable licence file is not an error; the credits then give its path without the text.
    if (licence.open(QIODevice::ReadOnly)) {
        text += "\n---- " + licencePath.toUtf8() + " ----\n" + licence.readAll();
    }
    return text;
}
