#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The curated catalogue as committed under assets/pictures: the categories in display
// order with their icon picture, and every picture with where it comes from. Loading
// checks everything the generator relies on (known kinds and modes, safe and unique
// names, declared categories, no excluded source), so a bad edit fails loudly.
class PictureList {
public:
    // The version of the first catalogue: pictures that name no version came with it.
    static inline const QString FirstVersion = QStringLiteral("0.1.0");

    enum class Kind {
        Svg,     // clip art shipped as a rewritten vector
        Png,     // clip art rendered to a raster outline
        Mandala, // generated; source is the seed
        Pattern, // generated; source is "<kind>:<seed>"
    };

    struct Picture {
        QString category;
        QString name;
        Kind kind = Kind::Svg;
        QString source;                 // path under the clip-art root, or the generator's parameters
        QString mode;                   // "keep" or "outline" for clip art
        QString addedIn = FirstVersion; // the app version whose catalogue first had it
        QString TextureName() const { return category + QLatin1Char('_') + name; }
        QString ResourcePath() const {
            return QStringLiteral("Pictures/") + category + QLatin1Char('/') + name;
        }
        bool IsClipArt() const { return kind == Kind::Svg || kind == Kind::Png; }
    };

    struct Category {
        QString name;
        QString icon;              // name of one of the category's pictures
        std::vector<QRgb> palette; // the icon's colours, in order of use; may be empty
    };

    std::vector<Category> categories;
    std::vector<Picture> pictures;

    // Reads the picture list ("category name kind source mode addedIn", tab separated; a
    // generated picture's mode is "-"; addedIn, a dotted version, is optional), the
    // category list ("name icon palette", the palette as comma-separated #rrggbb colours,
    // optional) and the excluded sources (one path a line). Lines starting with '#' and
    // blank lines are ignored.
    static std::optional<PictureList> Load(const QString& picturesFile, const QString& categoriesFile,
                                           const QString& excludedFile, QString* error);
    // Lower-case letters, digits and underscores, starting with a letter.
    static bool IsSafeName(const QString& name);
};
