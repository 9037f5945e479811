#pragma once

#include "tools/sheets/ReadGoogleSheet.h"

#include <QByteArray>
#include <QString>

// One configuration asset as a sheet, both ways. Import fills records from a sheet's table and
// writes them into the asset: the sheet's rows become the asset's list (in the sheet's order),
// each row filling the columns its header names; everything the sheet does not fill (asset
// references such as sprites, textures, templates and sounds, columns the header lacks, keys
// this build does not know) is kept from the asset's record with the same key. Export writes the
// asset as a sheet (header, a notes row of type hints, one row per record) that imports back to
// the same asset. Both throw SheetError when the input cannot be read; then nothing is written.
// Read-only once built; main thread.
class AssetSheet {
public:
    virtual ~AssetSheet() = default;

    // The asset's type name, as "Configs/<name>" and the command line know it.
    virtual QString TypeName() const = 0;
    // What the records are matched by, for the help text ("type", "packId", ...).
    virtual QString KeyName() const = 0;

    // The asset's new content from the sheet's `table`, merged with `existing` (the asset's
    // current content, empty for a new asset).
    virtual QByteArray Import(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table,
                              const QByteArray& existing) const = 0;
    virtual ReadGoogleSheet::Table Export(const QByteArray& asset) const = 0;
};
