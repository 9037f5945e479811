/*
 * Reads three tab-separated text files into one checked list of categories and pictures. ReadRows
 * does the splitting and knows nothing of the columns; Load gives them their meaning and stops at
 * the first row that breaks a rule, with a message quoting the row or the value at fault. Excluded
 * sources and categories are taken in before the pictures, whose rows are checked against both.
 * The icon check comes last because it needs the complete picture list. A returned list has
 * therefore passed all the checks, and the generator relies on that.
 */
#include "PictureList.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

// Skips blank lines and those with # as their very first character; an indented # is data. Empty
// fields are kept, so a column never shifts when the one before it is blank. Every row has at
// least one field, which lets callers use first() without a test. An empty file gives an empty
// list, not an error.
std::optional<std::vector<QStringList>> ReadRows(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error) {
            *error = QStringLiteral("cannot read ") + path;
        }
        return std::nullopt;
    }
    std::vector<QStringList> rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        QStringList fields = line.split(QLatin1Char('\t'));
        for (QString& field : fields) {
            field = field.trimmed();
        }
        rows.push_back(fields);
    }
    return rows;
}

} // namespace

// Names become folder and file names, so slashes, dots, spaces and capitals are refused:
// "red_fox2" passes, while "2foxes", "Red" and an empty name do not.
bool PictureList::IsSafeName(const QString& name) {
    static const QRegularExpression safe(QStringLiteral("^[a-z][a-z0-9_]*$"));
    return safe.match(name).hasMatch();
}

std::optional<PictureList> PictureList::Load(const QString& picturesFile, const QString& categoriesFile,
                                             const QString& excludedFile, QString* error) {
    const auto fail = [&](const QString& message) -> std::optional<PictureList> {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    };
    // All three files are read before the test, so when several are unreadable the error names the
    // last of them.
    const auto pictureRows = ReadRows(picturesFile, error);
    const auto categoryRows = ReadRows(categoriesFile, error);
    const auto excludedRows = ReadRows(excludedFile, error);
    if (!pictureRows || !categoryRows || !excludedRows) {
        return std::nullopt;
    }
    // Only the first column counts here. It is compared with a picture's source as exact text, so
    // both files must spell the path alike.
    QSet<QString> excluded;
    for (const QStringList& row : *excludedRows) {
        excluded.insert(row.first());
    }
    PictureList list;
    QSet<QString> categoryNames;
    for (const QStringList& row : *categoryRows) {
        // The size test has to stay first, as row[1] is read below without another check.
        if (row.size() < 2 || !IsSafeName(row[0]) || categoryNames.contains(row[0])) {
            return fail(QStringLiteral("bad or repeated category line: ") + row.join(QLatin1Char(' ')));
        }
        categoryNames.insert(row[0]);
        Category category{row[0], row[1], {}};
        if (row.size() > 2) {
            static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
            // Empty parts are dropped, so "#f4a259, #7fb7d9," gives two colours and an empty
            // column gives none. An empty palette makes the generator use its default one.
            for (const QString& colour : row[2].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // The pattern is stricter than QColor::fromString, which would also take colour
                // names such as "red" and the short form "#rgb".
                if (!hex.match(colour.trimmed()).hasMatch()) {
                    return fail(QStringLiteral("palette colours must be #rrggbb: ") +
                                row.join(QLatin1Char(' ')));
                }
                category.palette.push_back(QColor::fromString(colour.trimmed()).rgb());
            }
        }
        list.categories.push_back(category);
    }
    QSet<QString> textureNames;
    for (const QStringList& row : *pictureRows) {
        // Category, name, kind and source are required; mode and addedIn may be left off the end
        // of the row.
        if (row.size() < 4) {
            return fail(QStringLiteral("short picture line: ") + row.join(QLatin1Char(' ')));
        }
        Picture picture;
        picture.category = row[0];
        picture.name = row[1];
        picture.source = row[3];
        // A "-" stands for no mode, so that a mandala or pattern row can still fill the addedIn
        // column after it.
        picture.mode = row.size() > 4 && row[4] != QLatin1String("-") ? row[4] : QString();
        if (row.size() > 5) {
            // "1.2.10" passes; "1." and "v2" do not. A row ending in a tab after the mode has an
            // empty sixth field, which is refused too.
            static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
            if (!version.match(row[5]).hasMatch()) {
                return fail(QStringLiteral("addedIn must be a dotted version: ") +
                            row.join(QLatin1Char(' ')));
            }
            picture.addedIn = row[5];
        }
        const QString& kind = row[2];
        if (kind == QLatin1String("svg")) {
            picture.kind = Kind::Svg;
        } else if (kind == QLatin1String("png")) {
            picture.kind = Kind::Png;
        } else if (kind == QLatin1String("mandala")) {
            picture.kind = Kind::Mandala;
        } else if (kind == QLatin1String("pattern")) {
            picture.kind = Kind::Pattern;
        } else {
            return fail(QStringLiteral("unknown kind '%1' for %2").arg(kind, picture.name));
        }
        if (!categoryNames.contains(picture.category)) {
            return fail(QStringLiteral("undeclared category '%1'").arg(picture.category));
        }
        // The joined texture name is compared, not the bare one, so two categories may each have a
        // picture called "fox". It also catches different pairs that join alike, such as a_b with
        // c and a with b_c.
        if (!IsSafeName(picture.name) || textureNames.contains(picture.TextureName())) {
            return fail(QStringLiteral("bad or repeated picture name '%1'").arg(picture.TextureName()));
        }
        // For clip art the source is a path and is checked here. For the drawn kinds it holds a
        // seed, which PictureBuilder::Build parses and reports on.
        if (picture.IsClipArt()) {
            if (picture.mode != QLatin1String("keep") && picture.mode != QLatin1String("outline")) {
                return fail(QStringLiteral("mode must be keep or outline for %1").arg(picture.TextureName()));
            }
            if (excluded.contains(picture.source)) {
                return fail(QStringLiteral("%1 is not free to ship").arg(picture.source));
            }
            // Build appends the source to sourceRoot as it stands. The test looks for two dots
            // anywhere, so a file name like "a..b.svg" is refused as well.
            if (picture.source.contains(QLatin1String("..")) || picture.source.startsWith(QLatin1Char('/'))) {
                return fail(QStringLiteral("source must stay inside the clip-art folder: ") + picture.source);
            }
        }
        textureNames.insert(picture.TextureName());
        list.pictures.push_back(picture);
    }
    // PictureGenerator::Run looks up each icon by the same category and name and has no branch for
    // one that is absent.
    for (const Category& category : list.categories) {
        const bool found = std::any_of(list.pictures.begin(), list.pictures.end(), [&](const Picture& p) {
            return p.category == category.name && p.name == category.icon;
        });
        if (!found) {
            return fail(QStringLiteral("icon '%1' of category '%2' is not one of its pictures")
                            .arg(category.icon, category.name));
        }
    }
    return list;
}
