#pragma once

#include "AssetSheet.h"
#include "RecordSheet.h"

#include "catalogue/TextureConfigItem.h"

// The picture catalogue TextureConfigList as a sheet: a "category" column, then one column per
// authored field of a picture ("isSVG", "textureName", "texturePath"), one picture a row.
// Categories follow in the order they first appear, each with its pictures in row order; a
// picture may be listed under two categories. Pictures are matched by textureName (first in
// the same category, then anywhere), categories by name: previews and category icons are kept
// from the asset.
class CatalogueSheet : public AssetSheet {
public:
    QString TypeName() const override { return QStringLiteral("TextureConfigList"); }
    QString KeyName() const override { return QStringLiteral("textureName"); }
    QByteArray Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                      const QByteArray& existing) const override;
    ReadGoogleSheet::Table Export(const QByteArray& asset) const override;

private:
    RecordSheet<tintora::TextureConfigItem> pictures;
};
