#pragma once
// TermTable: the app's translations, read from a CSV table whose header is "Term" followed
// by one column per language code ("Term,en,vi,es,fr,de,pt"), one term a row. Cells follow
// the usual CSV rules (quoted cells may hold commas, doubled quotes and line breaks). An
// empty cell means "not translated". A term listed twice keeps its first row. Plain data;
// no threads of its own.

#include <map>
#include <string>
#include <vector>

namespace tintora {

class TermTable {
public:
    // Parses `csv`; false with the reason in *error when the header has no "Term" column
    // first or no language. Rows shorter than the header leave their last languages empty.
    static bool Parse(const std::string& csv, TermTable& out, std::string* error = nullptr);

    // The language codes of the header, in column order.
    const std::vector<std::string>& Languages() const { return languages; }
    bool HasLanguage(const std::string& language) const;
    std::size_t TermCount() const { return rows.size(); }
    bool HasTerm(const std::string& term) const { return rows.count(term) > 0; }

    // The text of `term` in `language`; false when the term, the language or the text is missing.
    bool Lookup(const std::string& language, const std::string& term, std::string& text) const;

private:
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> rows; // term -> text per language
};

} // namespace tintora
