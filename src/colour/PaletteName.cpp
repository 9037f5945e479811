/*
 * Derives a translation term from a palette's stored name and shows the translated or stored name
 * on a label.
 */
#include "colour/PaletteName.h"

#include "engine/ui/Localization.h"
#include "engine/ui/TextLabel.h"

#include <cctype>

namespace tintora {

std::string PaletteName::Term(const ColorPack& pack) {
    if (pack.type == ColorPackType::Custom || pack.type == ColorPackType::None)
        return {};
    std::string term = "PaletteName_";
    for (const char c : pack.name) {
        // Keeps letters and digits only, so "Top 10!" gives "PaletteName_Top10". The cast is
        // needed because std::isalnum is undefined for negative char values, which non-ASCII bytes
        // can have.
        if (std::isalnum(static_cast<unsigned char>(c)))
            term += c;
    }
    return term;
}

void PaletteName::Show(TextLabel& label, const ColorPack* pack) {
    if (!pack) {
        label.SetText(QString());
        return;
    }
    const std::string term = Term(*pack);
    if (term.empty())
        label.SetText(pack->name);
    else
        label.SetTerm(term, pack->name);
}

std::string PaletteName::NewPaletteName(const std::string& packId) {
    std::string name;
    if (!Localization::Current().TryGetTranslation("Colors_NewPalette", name))
        name = "New palette";
    return name + " " + packId;
}

} // namespace tintora
