#pragma once

#include "AssetSheet.h"

#include <QString>
#include <QStringList>

// The configuration assets a sheet can write, by type name: BrushConfigs (brushes, matched by
// type; icons, tool parameters and sound kept), ColorPackList (palettes), LanguageConfigs
// (languages, matched by code; flags kept), TextureConfigList (the catalogue) and TermTable (the
// translation table). Built on first use, then read-only; main thread.
class AssetSheets {
public:
    // The asset called `typeName`, or null.
    static const AssetSheet* Find(const QString& typeName);
    // The type names, sorted.
    static QStringList Names();
};
