/*
 * Builds the catalogue's three texts in memory from the picture list: the app's JSON
 * configuration, a tab-separated manifest and the credits. The JSON needs only the list, while the
 * other two also read the build results, matching them to pictures by index. Pictures follow list
 * order throughout, but the JSON groups them by category.
 */
#include "CatalogueWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// A JSON document needs an array or object at its top, so the text is wrapped in an array of one
// and the brackets are cut off again: cat becomes ["cat"], 7 bytes, and the middle 5 are the
// quoted string.
QByteArray Quoted(const QString& text) {
    // QJsonValue takes care of escaping; names are plain identifiers anyway.
    QByteArray json = QJsonDocument(QJsonArray{QJsonValue(text)}).toJson(QJsonDocument::Compact);
    return json.mid(1, json.size() - 2);
}

} // namespace

// The text is put together by hand because QJsonObject sorts its keys, which would lose the field
// order the app declares.
QByteArray CatalogueWriter::ConfigJson(const PictureList& list) {
    QByteArray out = "{\n  \"categories\": [";
    bool firstCategory = true;
    for (const PictureList::Category& category : list.categories) {
        out += firstCategory ? "\n" : ",\n";
        firstCategory = false;
        out += "    {\n      \"name\": " + Quoted(category.name) +
               ",\n      \"icon\": " + Quoted(QStringLiteral("Pictures/Icons/") + category.name) +
               ",\n      \"textures\": [";
        bool firstPicture = true;
        for (const PictureList::Picture& picture : list.pictures) {
            // The whole list is scanned once per category, so pictures of one category need not
            // stand together. A picture whose category is not in list.categories is left out of
            // the JSON without notice.
            if (picture.category != category.name) {
                continue;
            }
            // The separator goes in front of each entry, so no comma follows the last one, which
            // JSON would reject.
            out += firstPicture ? "\n" : ",\n";
            firstPicture = false;
            out += "        {\"isSVG\": " +
                   QByteArray(picture.kind == PictureList::Kind::Svg ? "true" : "false") +
                   ", \"textureName\": " + Quoted(picture.TextureName()) +
                   ", \"texturePath\": " + Quoted(picture.ResourcePath()) +
                   ", \"addedIn\": " + Quoted(picture.addedIn) + "}";
        }
        // A category without pictures closes on the same line, as "textures": [].
        out += firstPicture ? "]\n    }" : "\n      ]\n    }";
    }
    out += "\n  ]\n}\n";
    return out;
}

// Expects at least one built entry per picture, in the same order, as the index is not checked.
// Fields are written unescaped, so a tab or line break in a name or category would shift the
// columns.
QByteArray CatalogueWriter::Manifest(const PictureList& list,
                                     const std::vector<PictureBuilder::Built>& built) {
    QByteArray out = "textureName\tcategory\tisSVG\tregions\tregionsClosingGaps\n";
    for (size_t i = 0; i < list.pictures.size(); ++i) {
        const PictureList::Picture& picture = list.pictures[i];
        out += picture.TextureName().toUtf8() + '\t' + picture.category.toUtf8() + '\t' +
               (picture.kind == PictureList::Kind::Svg ? "true" : "false") + '\t' +
               QByteArray::number(built[i].regions) + '\t' + QByteArray::number(built[i].regionsClosingGaps) +
               '\n';
    }
    return out;
}

QByteArray CatalogueWriter::Credits(const PictureList& list, const std::vector<PictureBuilder::Built>& built,
                                    const QString& sourceRoot) {
    QByteArray out =
        "Tintora picture catalogue: where every picture comes from\n"
        "==========================================================\n\n"
        "Clip art comes from Debian's openclipart-svg package (Open Clip Art Library). The package\n"
        "places all of it in the public domain under the Creative Commons Public Domain Dedication\n"
        "(see /usr/share/doc/openclipart-svg/copyright); most files repeat the dedication in their\n"
        "own metadata, as noted below. The pictures were converted to colouring-book line art by\n"
        "tintora-picturegen at build time. Mandalas and patterns are drawn by tintora-picturegen\n"
        "itself and are part of Tintora.\n\n";
    // The same pairing by index as in Manifest: an entry out of place would credit a picture to
    // the wrong author.
    for (size_t i = 0; i < list.pictures.size(); ++i) {
        const PictureList::Picture& picture = list.pictures[i];
        const PictureBuilder::Built& b = built[i];
        out += picture.TextureName().toUtf8() + " (" + picture.ResourcePath().toUtf8() +
               (picture.kind == PictureList::Kind::Svg ? ".svg" : ".png") + ")\n";
        // Only clip art has an outside origin to name. Title and author come from the build result
        // and their lines are dropped when empty.
        if (picture.IsClipArt()) {
            out += "  source:  " + (sourceRoot + QLatin1Char('/') + picture.source).toUtf8() +
                   " (package openclipart-svg)\n";
            if (!b.title.isEmpty()) {
                out += "  title:   " + b.title.toUtf8() + "\n";
            }
            if (!b.author.isEmpty()) {
                out += "  author:  " + b.author.toUtf8() + "\n";
            }
            // The licence is the same either way; licenceInFile only decides which evidence is
            // quoted for it.
            out += QByteArray("  licence: public domain (Creative Commons Public Domain Dedication") +
                   (b.licenceInFile ? ", also stated in the file" : ", as stated by the package") + ")\n";
        } else {
            out += "  source:  generated, no third-party material\n";
        }
        // Written for clip art and generated pictures alike; the blank line ends the entry.
        out += "  changes: " + b.changes.toUtf8() + "\n\n";
    }
    return out;
}
