#pragma once

#include "AssetSheet.h"
#include "PaletteRow.h"
#include "RecordSheet.h"

// The palette asset ColorPackList as a sheet: columns "list", "packId", "name", "colors" (see
// PaletteRow), one palette a row. Each palette takes its list's kind as its type; an empty
// "list" cell keeps the palette's list in the asset (a new palette: the plain list), an empty
// "packId" cell takes the name (the column itself is required, and no two rows may give one
// packId). Lists the sheet names are replaced by its rows in the sheet's order;
// a list no row names is kept as it stands, so a sheet of plain palettes leaves the gradients
// alone. Swatch textures, second colours and previews are kept from the asset's palette with
// the same packId, swatch by slot.
class PaletteSheet : public AssetSheet {
public:
    QString TypeName() const override { return QStringLiteral("ColorPackList"); }
    QString KeyName() const override { return QStringLiteral("packId"); }
    QByteArray Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                      const QByteArray& existing) const override;
    ReadGoogleSheet::Table Export(const QByteArray& asset) const override;

private:
    RecordSheet<PaletteRow> sheet;
};
