/*
 * Searches the catalogue's categories by handing PictureSearch a callback, TermTexts, that turns a
 * term into the texts to match, and finds nothing while there is no catalogue.
 */
#include "screens/detail/CatalogueSearch.h"

#include "catalogue/TextureConfigList.h"
#include "engine/ui/Localization.h"
#include "screens/startup/TermLocalization.h"

namespace tintora {

std::vector<std::string> CatalogueSearch::TermTexts(const std::string& term) {
    std::vector<std::string> texts;
    Localization& localization = Localization::Current();
    if (std::string text; localization.TryGetTranslation(term, text) && !text.empty())
        texts.push_back(std::move(text));
    // Only a TermLocalization has a table to look up a second language in; with another kind the
    // current text stands alone.
    if (const auto* table = dynamic_cast<const TermLocalization*>(&localization)) {
        std::string english;
        if (table->Table().Lookup(AlsoSearched, term, english) && !english.empty() &&
            (texts.empty() || texts.front() != english))
            texts.push_back(std::move(english));
    }
    return texts;
}

std::vector<PictureSearch::Picture> CatalogueSearch::Find(const std::string& query) {
    const Ref<TextureConfigList> catalogue = TextureConfigList::I();
    if (!catalogue)
        return {};
    return PictureSearch::Find(catalogue->categories, query, &CatalogueSearch::TermTexts);
}

} // namespace tintora
