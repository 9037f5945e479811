/*
 * Keeps the registry that maps a type name to the object importing and exporting that asset. Find
 * and Names both go through Sheets, which fills the map at its first call; the map owns the
 * objects, so the pointers Find returns must not be deleted.
 */
#include "AssetSheets.h"

#include "CatalogueSheet.h"
#include "PaletteSheet.h"
#include "RecordListSheet.h"
#include "TermTableSheet.h"

#include "base/BrushConfig.h"
#include "base/LanguageConfig.h"

#include <map>
#include <memory>

namespace {

const std::map<QString, std::unique_ptr<AssetSheet>>& Sheets() {
    static const std::map<QString, std::unique_ptr<AssetSheet>> sheets = [] {
        std::map<QString, std::unique_ptr<AssetSheet>> built;
        const auto add = [&](std::unique_ptr<AssetSheet> sheet) {
            const QString name = sheet->TypeName();
            // The key is the sheet's own TypeName, and emplace does not replace: a second sheet of
            // the same name would be discarded.
            built.emplace(name, std::move(sheet));
        };
        // A brush's sound is a text field, but it names an audio clip: set by hand like the icons.
        add(std::make_unique<RecordListSheet<tintora::BrushConfig>>(
            QStringLiteral("BrushConfigs"), "configs", "type", std::vector<std::string>{"sound"}));
        add(std::make_unique<RecordListSheet<tintora::LanguageConfig>>(QStringLiteral("LanguageConfigs"),
                                                                       "configs", "code"));
        add(std::make_unique<PaletteSheet>());
        add(std::make_unique<CatalogueSheet>());
        add(std::make_unique<TermTableSheet>());
        return built;
    }();
    return sheets;
}

} // namespace

const AssetSheet* AssetSheets::Find(const QString& typeName) {
    const auto found = Sheets().find(typeName);
    return found == Sheets().end() ? nullptr : found->second.get();
}

QStringList AssetSheets::Names() {
    QStringList names;
    // The map iterates in key order, which is what sorts the names.
    for (const auto& sheet : Sheets()) {
        names.append(sheet.first);
    }
    return names;
}
