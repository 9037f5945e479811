/*
 * Turns translation CSV into a map from term to texts and answers lookups in it. Parse strips a
 * byte-order mark, lets ReadCsv split the text, checks the header and fills a local table, which
 * replaces the caller's only on success. Every stored row holds exactly one text per language, and
 * Lookup relies on that when it uses a language's column position as an index.
 */
#include "engine/platform/TermTable.h"

#include <algorithm>

namespace tintora {

namespace {
// Splits CSV text into rows of cells (RFC 4180, with LF or CRLF line ends).
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Set by a quote, so that a line holding just "" counts as a row while a blank line does not.
    bool rowHasContent = false;
    auto endCell = [&] {
        row.push_back(std::move(cell));
        // A moved-from string has no specified value, so it is cleared before the next cell.
        cell.clear();
    };
    auto endRow = [&] {
        endCell();
        // endCell has just run, so front() exists. A line of one comma has two cells and is kept.
        if (rowHasContent || row.size() > 1 || !row.front().empty())
            table.push_back(std::move(row));
        row.clear();
        rowHasContent = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Tested before the closing quote: "a""b" reads as a"b, and the extra step skips the
            // second quote of the pair.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            rowHasContent = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n') {
            endRow();
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped wherever it stands; inside quotes it is
            // kept.
            cell += c;
        }
    }
    // Takes a last line that has no line break. After a final line break all three are empty and
    // no row is added.
    if (!cell.empty() || !row.empty() || rowHasContent)
        endRow();
    return table;
}
} // namespace

bool TermTable::Parse(const std::string& csv, TermTable& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error)
            *error = why;
        return false;
    };
    std::string text = csv;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) // a byte-order mark left by spreadsheet exports
        text.erase(0, 3);
    const auto table = ReadCsv(text);
    if (table.empty() || table.front().empty() || table.front().front() != "Term")
        return fail("the first column of the header must be \"Term\"");
    TermTable result;
    result.languages.assign(table.front().begin() + 1, table.front().end());
    if (result.languages.empty())
        return fail("the header names no language");
    for (std::size_t r = 1; r < table.size(); ++r) {
        const auto& row = table[r];
        // Every row from ReadCsv has at least one cell, so front() is valid here.
        if (row.front().empty() || result.rows.count(row.front()))
            continue;
        // Sized by the header, not the row: with two languages, "Hi,a,b,c" keeps a and b and
        // ignores c.
        std::vector<std::string> texts(result.languages.size());
        for (std::size_t c = 1; c < row.size() && c <= texts.size(); ++c)
            texts[c - 1] = row[c];
        result.rows.emplace(row.front(), std::move(texts));
    }
    out = std::move(result);
    return true;
}

bool TermTable::HasLanguage(const std::string& language) const {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

bool TermTable::Lookup(const std::string& language, const std::string& term, std::string& text) const {
    const auto lang = std::find(languages.begin(), languages.end(), language);
    const auto row = rows.find(term);
    if (lang == languages.end() || row == rows.end())
        return false;
    const std::string& cell = row->second[static_cast<std::size_t>(lang - languages.begin())];
    // Each false return leaves `text` as it was, so a caller can put a fallback there first.
    if (cell.empty())
        return false;
    text = cell;
    return true;
}

} // namespace tintora
