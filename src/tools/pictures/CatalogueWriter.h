#pragma once

#include "PictureBuilder.h"
#include "PictureList.h"

#include <QByteArray>
#include <vector>

// Text outputs of the catalogue, from the list and what was built for each picture (same
// order as list.pictures). Pure functions; the caller writes the bytes.
class CatalogueWriter {
public:
    // Configs/TextureConfigList.json: categories in list order, each with its icon and
    // pictures, fields in the order the app declares them.
    static QByteArray ConfigJson(const PictureList& list);
    // Pictures/manifest.tsv: textureName, category, isSVG, regions (exactly as the lines close
    // them, `tintora --regions --gap 0`), regionsClosingGaps (the app's default count).
    static QByteArray Manifest(const PictureList& list, const std::vector<PictureBuilder::Built>& built);
    // Pictures/CREDITS.txt: origin, licence and changes of every picture.
    static QByteArray Credits(const PictureList& list, const std::vector<PictureBuilder::Built>& built,
                              const QString& sourceRoot);
};
