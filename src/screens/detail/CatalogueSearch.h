#pragma once
// CatalogueSearch: the home screen's search over the catalogue as it is now (categories
// added at run time included), in the user's language and in English: a picture's English
// name and tags are found whatever language is chosen, since the app's pictures are known
// by English names everywhere (shared links, help pages) and many users type them; a third
// language's words are not, so that results stay few. The matching is PictureSearch's.
// Main thread only.

#include "catalogue/PictureSearch.h"

#include <string>
#include <vector>

namespace tintora {

class CatalogueSearch {
public:
    static constexpr const char* AlsoSearched = "en";

    static std::vector<PictureSearch::Picture> Find(const std::string& query);
    // A term's texts in the current language and in AlsoSearched (once when they are equal).
    static std::vector<std::string> TermTexts(const std::string& term);
};

} // namespace tintora
