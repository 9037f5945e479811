#pragma once
// PictureSearch: finds pictures of the catalogue by what the user types. Each picture is
// known by its shown name, its tags and the name of each category that lists it, as the term
// table gives them (NameTerm, TagsTerm, CategoryTerm) in the languages searched; a picture
// or category without a term is known by the words of its identifier (a picture's without
// its category's name before it: "animals_old_cat" is "old" and "cat"), so pictures added at
// run time are found too.
//
// A picture matches when every word of the query begins a word of those texts. Words are
// compared folded: case-insensitive and without accents ("ELEPH" finds "éléphant", "Bo"
// finds "bò"). Results come in catalogue order, those matched by their name alone first,
// then by name and tags, then with the category's help; a picture listed by two categories
// comes once. Categories may be added or changed between two searches: nothing is kept.
// Main thread only (the term lookup is the localisation's).

#include "catalogue/TextureCategory.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

class PictureSearch {
public:
    using Picture = std::shared_ptr<TextureConfigItem>;
    // The texts of a term in every language searched; none when the term has no text.
    using TermTexts = std::function<std::vector<std::string>(const std::string& term)>;

    static std::string NameTerm(const std::string& textureName) { return "Picture_" + textureName; }
    static std::string TagsTerm(const std::string& textureName) { return "Tags_" + textureName; }
    // "Cat_" + the name with its first character upper-cased.
    static std::string CategoryTerm(const std::string& categoryName);

    // Lower-case, accents taken off (and the letters without a decomposition that readers
    // take for plain ones: đ as d, ß as ss, œ as oe, æ as ae).
    static QString Fold(const QString& text);
    // The folded words of a text: runs of letters and digits.
    static std::vector<QString> Words(const QString& text);

    // The pictures the query finds; none for a query without words.
    static std::vector<Picture> Find(const std::vector<std::shared_ptr<TextureCategory>>& categories,
                                     const std::string& query, const TermTexts& texts);
};

} // namespace tintora
