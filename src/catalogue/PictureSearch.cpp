/*
 * Finds pictures whose words begin with the words of a query. Find splits the query with Words,
 * gathers one Entry for each textureName across the categories, and lets RankOf grade it by where
 * the query words were found. Names, tags, categories and the query all go through Words and so
 * through Fold, which is what makes case and accents irrelevant. The results are sorted by rank,
 * with catalogue order kept inside a rank.
 */
#include "catalogue/PictureSearch.h"

#include <algorithm>
#include <cctype>

namespace tintora {

namespace {
// How a picture was found; lower comes first.
enum Rank { ByName = 0, ByNameAndTags = 1, WithCategory = 2, NotFound = 3 };

// The words are stored already folded. The category list grows with each category that holds the
// picture.
struct Entry {
    PictureSearch::Picture picture;
    std::vector<QString> name, tags, category;
};

std::vector<QString> IdentifierWords(const std::string& id) {
    QString text = QString::fromStdString(id);
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return PictureSearch::Words(text);
}

// Collects the words of all texts for the term. The fallback is used only when they yield no word
// at all, and an empty fallback, as for tags, leaves the list empty.
std::vector<QString> TermWords(const PictureSearch::TermTexts& texts, const std::string& term,
                               const std::string& fallbackId) {
    std::vector<QString> words;
    if (texts)
        for (const std::string& text : texts(term)) {
            const auto more = PictureSearch::Words(QString::fromStdString(text));
            words.insert(words.end(), more.begin(), more.end());
        }
    if (words.empty() && !fallbackId.empty())
        words = IdentifierWords(fallbackId);
    return words;
}

// A picture's identifier without its category's name before it ("animals_cat" is "cat"):
// the category is matched as a category.
std::string OwnPart(const std::string& textureName, const TextureCategory& category) {
    const std::string prefix = category.name + "_";
    // The name must be longer than the prefix, so "animals_" in "animals" stays whole and does not
    // become an empty name.
    if (textureName.size() > prefix.size() && textureName.compare(0, prefix.size(), prefix) == 0)
        return textureName.substr(prefix.size());
    return textureName;
}

// Matches from the start of a word: "ca" finds "cat", "at" does not.
bool Begins(const std::vector<QString>& words, const QString& prefix) {
    return std::any_of(words.begin(), words.end(), [&](const QString& w) { return w.startsWith(prefix); });
}

// Every query word must be found somewhere, and the worst place decides. For "red cat" on a
// picture named "cat" with the tag "red", "red" gives 1 and "cat" leaves it there, so the rank is
// ByNameAndTags. A word found nowhere rejects the picture at once.
Rank RankOf(const Entry& e, const std::vector<QString>& query) {
    int worst = ByName;
    for (const QString& q : query) {
        if (Begins(e.name, q))
            continue;
        if (Begins(e.tags, q))
            worst = std::max<int>(worst, ByNameAndTags);
        else if (Begins(e.category, q))
            worst = WithCategory;
        else
            return NotFound;
    }
    return static_cast<Rank>(worst);
}
} // namespace

std::string PictureSearch::CategoryTerm(const std::string& categoryName) {
    std::string out = categoryName;
    // Only the first byte changes: "animals" gives "Cat_Animals". The cast is needed because
    // toupper is undefined for negative char values.
    if (!out.empty())
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return "Cat_" + out;
}

QString PictureSearch::Fold(const QString& text) {
    // This form splits an accented letter into its base and combining marks, so "é" becomes "e"
    // plus a mark that the loop drops. It also opens ligatures and similar compatibility
    // characters.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining ||
            c.category() == QChar::Mark_Enclosing)
            continue;
        // These letters have no decomposition and need replacing by hand: "Œuvre" becomes
        // "oeuvre". Both cases map to lower case directly.
        switch (c.unicode()) {
        case 0x0110: // Đ
        case 0x0111: // đ
            out += QLatin1Char('d');
            continue;
        case 0x00DF: // ß
            out += QLatin1String("ss");
            continue;
        case 0x0152: // Œ
        case 0x0153: // œ
            out += QLatin1String("oe");
            continue;
        case 0x00C6: // Æ
        case 0x00E6: // æ
            out += QLatin1String("ae");
            continue;
        default:
            out += c;
        }
    }
    return out.toCaseFolded();
}

std::vector<QString> PictureSearch::Words(const QString& text) {
    const QString folded = Fold(text);
    std::vector<QString> words;
    QString word;
    for (const QChar c : folded) {
        // Anything but a letter or digit ends a word, so "Chat-Noir 2" gives "chat", "noir" and
        // "2". Runs of separators add no empty words.
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // The last word has no separator after it to push it.
    if (!word.isEmpty())
        words.push_back(word);
    return words;
}

std::vector<PictureSearch::Picture>
PictureSearch::Find(const std::vector<std::shared_ptr<TextureCategory>>& categories, const std::string& query,
                    const TermTexts& texts) {
    const std::vector<QString> words = Words(QString::fromStdString(query));
    // A query of blanks or punctuation finds nothing, not everything.
    if (words.empty())
        return {};
    std::vector<Entry> entries;
    for (const auto& category : categories) {
        if (!category)
            continue;
        const std::vector<QString> categoryWords =
            TermWords(texts, CategoryTerm(category->name), category->name);
        for (const auto& picture : category->textures) {
            if (!picture)
                continue;
            // A picture listed in several categories is one result, placed where it first appears.
            // Its own name is also taken relative to that first category.
            auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
                return e.picture->textureName == picture->textureName;
            });
            if (same == entries.end()) {
                // A shown name, when there is one, replaces the identifier as the fallback, so a
                // user's picture is found by the name it was given and not by its id.
                Entry e{picture,
                        TermWords(texts, NameTerm(picture->textureName),
                                  picture->shownName.empty() ? OwnPart(picture->textureName, *category)
                                                             : picture->shownName),
                        TermWords(texts, TagsTerm(picture->textureName), {}),
                        {}};
                entries.push_back(std::move(e));
                // push_back may move the vector's storage, so the iterator has to be taken again.
                same = entries.end() - 1;
            }
            // Outside the block above, so a picture met again is also found by the words of its
            // further categories.
            same->category.insert(same->category.end(), categoryWords.begin(), categoryWords.end());
        }
    }
    std::vector<std::pair<Rank, Picture>> found;
    for (const Entry& e : entries)
        if (const Rank r = RankOf(e, words); r != NotFound)
            found.emplace_back(r, e.picture);
    // Must be stable, as the comparison looks at the rank alone.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Picture> out;
    out.reserve(found.size());
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

} // namespace tintora
