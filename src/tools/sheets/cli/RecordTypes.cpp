/*
 * Maps a type name to the function that turns a sheet's table into JSON records. Lookup and
 * listing read the same map, so a type added there is accepted and named in the help at once.
 */
#include "RecordTypes.h"

#include "base/BrushConfig.h"
#include "base/ColorConfig.h"
#include "base/DrawingPaletteColor.h"
#include "base/DrawingPaletteGradient.h"
#include "base/DrawingPalettePattern.h"
#include "base/LanguageConfig.h"
#include "base/TempListColor.h"
#include "catalogue/TextureConfigItem.h"
#include "tools/sheets/assets/FieldsTable.h"
#include "tools/sheets/assets/TermRecord.h"

#include <map>

namespace {

// Built on the first call and kept until exit, which is why Find can hand out pointers into it.
const std::map<QString, RecordTypes::Importer>& Importers() {
    static const std::map<QString, RecordTypes::Importer> importers = {
        {QStringLiteral("LanguageConfig"), ImportRecords<tintora::LanguageConfig>},
        {QStringLiteral("terms"), TermRecord::Import},
        {QStringLiteral("BrushConfig"), ImportRecords<tintora::BrushConfig>},
        {QStringLiteral("ColorConfig"), ImportRecords<tintora::ColorConfig>},
        {QStringLiteral("DrawingPaletteColor"), ImportRecords<tintora::DrawingPaletteColor>},
        {QStringLiteral("DrawingPalettePattern"), ImportRecords<tintora::DrawingPalettePattern>},
        {QStringLiteral("DrawingPaletteGradient"), ImportRecords<tintora::DrawingPaletteGradient>},
        {QStringLiteral("TempListColor"), ImportRecords<tintora::TempListColor>},
        {QStringLiteral("TextureConfigItem"), ImportRecords<tintora::TextureConfigItem>},
    };
    return importers;
}

} // namespace

// The match is exact, case included. The caller does not own the result.
const RecordTypes::Importer* RecordTypes::Find(const QString& name) {
    const auto found = Importers().find(name);
    return found == Importers().end() ? nullptr : &found->second;
}

// The map iterates in key order, capitals before small letters, so "terms" comes last.
QStringList RecordTypes::Names() {
    QStringList names;
    for (const auto& importer : Importers()) {
        names.append(importer.first);
    }
    return names;
}
