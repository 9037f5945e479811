// Every text the user can see comes from the term table and has a translation in every
// offered language: the terms the screens' code names (also through a helper that passes a
// caption on), the terms the catalogue's category captions and the app's palette names
// are made from, and the terms on this folder's screens as they are built.

#include "OnboardingRig.h"

#include "base/ColorPackList.h"
#include "catalogue/PictureSearch.h"
#include "catalogue/TextureConfigList.h"
#include "colour/PaletteName.h"
#include "engine/platform/TermTable.h"
#include "engine/ui/TextLabel.h"
#include "save/GameData.h"
#include "screens/detail/CategoryItem.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/LanguageConfigs.h"
#include "screens/onboarding/SettingPopup.h"
#include "screens/onboarding/TutorialPopup.h"
#include "services/notifications/NotificationManager.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

using namespace tintora;
using namespace tintora::test;

namespace {

const std::string SourceRoot = TINTORA_SOURCE_DIR "/src";
// The app's screens and everything they show (the ad system's test-ad overlay included).
const char* const ScreenFolders[] = {"screens", "colour", "framework", "services"};

std::map<std::string, std::string> ReadSources() {
    std::map<std::string, std::string> files;
    for (const char* folder : ScreenFolders) {
        QDirIterator it(QString::fromStdString(SourceRoot + "/" + folder), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                files[file.fileName().toStdString().substr(SourceRoot.size() + 1)] =
                    file.readAll().toStdString();
        }
    }
    return files;
}

// The source without its comments, so that examples in comments are not taken for code.
std::string Code(const std::string& source) {
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(source, comments, " ");
}

std::vector<std::string> Literals(const std::string& text) {
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
         ++it)
        out.push_back((*it)[1].str());
    return out;
}

bool TermShaped(const std::string& s) {
    static const std::regex shape("[A-Z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");
    return std::regex_match(s, shape);
}

// The argument text of every call of a function named `names`, up to its closing bracket.
std::vector<std::string> CallArguments(const std::string& code, const std::string& names) {
    const std::regex call("\\b(" + names + ")\\s*\\(");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        std::size_t i = static_cast<std::size_t>(it->position() + it->length());
        int depth = 1;
        bool quoted = false;
        const std::size_t begin = i;
        for (; i < code.size() && depth > 0; ++i) {
            const char c = code[i];
            if (quoted) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            }
        }
        out.push_back(code.substr(begin, i - begin));
    }
    return out;
}

std::string TableText() {
    QFile file(QString::fromStdString(TINTORA_SOURCE_DIR "/assets/i18n/terms.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

TermTable Table() {
    TermTable table;
    std::string error;
    EXPECT_TRUE(TermTable::Parse(TableText(), table, &error)) << error;
    return table;
}

// The first cell of every row after the header (quoted cells may hold commas and breaks).
std::vector<std::string> TableTerms() {
    const std::string csv = TableText();
    std::vector<std::string> terms;
    std::string cell;
    bool quoted = false;
    bool first = true;
    bool header = true;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
                ++i;
            else if (c == '"')
                quoted = false;
            else if (first)
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n') {
            if (first && !header && !cell.empty())
                terms.push_back(cell);
            cell.clear();
            first = c == '\n';
            header = header && c != '\n';
        } else if (first && c != '\r') {
            cell += c;
        }
    }
    return terms;
}

std::vector<std::string> OfferedCodes() {
    std::vector<std::string> codes;
    if (const auto languages = LanguageConfigs::I()) {
        for (const auto& config : languages->configs)
            codes.push_back(config.code);
    }
    return codes;
}

// The terms of every label in `root`'s tree.
void CollectTerms(QWidget& root, std::set<std::string>& terms) {
    for (auto* label : root.findChildren<TextLabel*>()) {
        if (!label->Term().empty())
            terms.insert(label->Term());
    }
}

// Expects `terms` in the table with a text in every offered language; `where` names the source.
void ExpectTranslated(const TermTable& table, const std::map<std::string, std::string>& terms) {
    const auto codes = OfferedCodes();
    for (const auto& [term, where] : terms) {
        if (!table.HasTerm(term)) {
            ADD_FAILURE() << "\"" << term << "\" (" << where << ") is not in assets/i18n/terms.csv";
            continue;
        }
        for (const auto& code : codes) {
            std::string text;
            EXPECT_TRUE(table.Lookup(code, term, text))
                << "\"" << term << "\" (" << where << ") has no " << code;
        }
    }
}

} // namespace

TEST(TranslationCoverage, EveryOfferedLanguageIsAColumnAndEveryTermHasEachOfThem) {
    OnboardingRig rig;
    const TermTable table = Table();
    const auto codes = OfferedCodes();
    ASSERT_GE(codes.size(), 6u);
    for (const char* code : {"en", "vi", "es", "fr", "de", "pt"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code << " is offered";
    for (const auto& code : codes)
        EXPECT_TRUE(table.HasLanguage(code)) << code << " is a column of the table";
    ASSERT_GT(table.TermCount(), 0u);

    std::map<std::string, std::string> rows;
    for (const auto& term : TableTerms())
        rows.emplace(term, "terms.csv");
    ASSERT_EQ(rows.size(), table.TermCount());
    ExpectTranslated(table, rows);
}

TEST(TranslationCoverage, EveryTermTheScreensUseIsTranslated) {
    OnboardingRig rig;
    const TermTable table = Table();
    const auto sources = ReadSources();
    ASSERT_FALSE(sources.empty());

    // Terms named in code: literals handed to the label and translation calls, and every
    // term-shaped literal that shares its prefix ("Home_", "Onboarding_") with a term.
    std::set<std::string> prefixes;
    for (const auto& term : TableTerms()) {
        if (const auto underscore = term.find('_'); underscore != std::string::npos && underscore > 0)
            prefixes.insert(term.substr(0, underscore));
    }
    std::map<std::string, std::string> used;
    for (const auto& [path, source] : sources) {
        const std::string code = Code(source);
        for (const auto& args : CallArguments(code, "SetTerm|TermLabel|Translate|TryGetTranslation")) {
            for (const auto& literal : Literals(args)) {
                if (TermShaped(literal))
                    used.emplace(literal, path);
            }
        }
        for (const auto& literal : Literals(code)) {
            const auto underscore = literal.find('_');
            if (TermShaped(literal) && prefixes.count(literal.substr(0, underscore)))
                used.emplace(literal, path);
        }
    }
    EXPECT_TRUE(used.count("Language_Title")) << "the scan finds terms";

    // Terms made at run time: the category captions, each picture's shown name and its tags.
    if (const auto catalogue = TextureConfigList::I()) {
        ASSERT_FALSE(catalogue->categories.empty());
        for (const auto& category : catalogue->categories) {
            used.emplace(CategoryItem::CaptionTerm(category->name), "category " + category->name);
            for (const auto& picture : category->textures) {
                used.emplace(PictureSearch::NameTerm(picture->textureName),
                             "picture " + picture->textureName);
                used.emplace(PictureSearch::TagsTerm(picture->textureName),
                             "picture " + picture->textureName);
            }
        }
    }
    // The names of the app's own palettes, the recent colours among them.
    const auto packs = ColorPackList::I();
    ASSERT_TRUE(packs);
    for (const auto* list : {&packs->colorPacks, &packs->gradientPacks, &packs->texturePacks}) {
        for (const auto& pack : *list) {
            ASSERT_TRUE(pack);
            used.emplace(PaletteName::Term(*pack), "palette " + pack->name);
        }
    }
    ColorPack recent;
    recent.type = ColorPackType::Recent;
    recent.name = GameData::kRecentPackName;
    used.emplace(PaletteName::Term(recent), "the recent colours");
    // The terms on this folder's screens as built (answers made from the palettes and brushes).
    std::set<std::string> shown;
    for (const char* id : {ChooseLanguagePopup::Identifier, FirstPopup::Identifier, SettingPopup::Identifier,
                           TutorialPopup::Identifier}) {
        const auto menu = UIManager::Show(id);
        ASSERT_TRUE(menu) << id;
        CollectTerms(menu->Widget(), shown);
    }
    for (const auto& term : shown)
        used.emplace(term, "shown on the onboarding screens");
    ExpectTranslated(table, used);
}

// Calls that show the text they are given.
const std::string ShowingCalls = "SetText|setText|SetCaption|setPlaceholderText|setToolTip|AddLabel|Title|"
                                 "Body|WideButton|QPushButton|QLabel";

// The top-level arguments of one call's argument text.
std::vector<std::string> SplitArguments(const std::string& args) {
    std::vector<std::string> out(1);
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (quoted) {
            if (c == '\\')
                out.back() += args[i++];
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            out.emplace_back();
            continue;
        }
        if (i < args.size())
            out.back() += args[i];
    }
    return out;
}

// The texts a source hands to a helper that shows one of its parameters: a local lambda
// "add(style, icon, caption)" whose body calls SetCaption(caption, ...), or a function
// written the same way. Followed one step, as such helpers are written.
std::vector<std::string> HelperTexts(const std::string& code) {
    std::set<std::string> shownNames;
    static const std::regex identifier(R"(^\s*([A-Za-z_]\w*)\s*$)");
    for (const auto& args : CallArguments(code, ShowingCalls)) {
        for (const auto& arg : SplitArguments(args)) {
            std::smatch m;
            if (std::regex_match(arg, m, identifier))
                shownNames.insert(m[1].str());
        }
    }
    // "name = [captures](params)" and "Type name(params) {".
    static const std::regex helper(
        R"((\w+)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\)|(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?\{)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), helper); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[3].str();
        const auto params = SplitArguments((*it)[1].matched ? (*it)[2].str() : (*it)[4].str());
        for (std::size_t k = 0; k < params.size(); ++k) {
            static const std::regex last(R"((\w+)\s*$)");
            std::smatch m;
            if (!std::regex_search(params[k], m, last) || !shownNames.count(m[1].str()))
                continue;
            for (const auto& call : CallArguments(code, name)) {
                const auto args = SplitArguments(call);
                if (k < args.size()) {
                    for (const auto& literal : Literals(args[k]))
                        out.push_back(literal);
                }
            }
        }
    }
    return out;
}

// Texts written into the code instead of a term are shown in English whatever the language.
// The files listed here are known to still do so; the list may only shrink.
TEST(TranslationCoverage, ScreensShowTextsThroughTerms) {
    const std::set<std::string> pending = {};
    // The toolkit's demonstration screen is for developers and never shown in the app.
    const std::set<std::string> notShown = {"framework/SampleMenu.cpp"};
    // Brand and symbols are the same in every language.
    const std::set<std::string> same = {"Tintora"};
    static const std::regex words("[A-Za-z]{2,}");
    std::map<std::string, std::vector<std::string>> written; // file -> texts shown as written
    for (const auto& [path, source] : ReadSources()) {
        if (notShown.count(path))
            continue;
        auto& texts = written[path];
        const std::string code = Code(source);
        std::vector<std::string> literals = HelperTexts(code);
        for (const auto& args : CallArguments(code, ShowingCalls)) {
            for (const auto& literal : Literals(args))
                literals.push_back(literal);
        }
        for (const auto& literal : literals) {
            if (std::regex_search(literal, words) && !same.count(literal) && !TermShaped(literal))
                texts.push_back(literal);
        }
    }
    for (const auto& [path, texts] : written) {
        if (pending.count(path))
            continue;
        for (const auto& text : texts)
            ADD_FAILURE() << path << " shows \"" << text << "\" as written, not through a term";
    }
    for (const auto& path : pending) {
        const auto it = written.find(path);
        EXPECT_TRUE(it != written.end() && !it->second.empty())
            << path << " shows its texts through terms now (or is gone): take it off the list";
    }
}

// English is written one way throughout, the British way most texts already use.
TEST(TranslationCoverage, EnglishTextsUseBritishSpelling) {
    OnboardingRig rig;
    const TermTable table = Table();
    static const std::regex american(
        R"(\b(colou?r|colors|colored|coloring|watercolor|favorites?|gray|center|catalog|\w+iz(e|es|ed|ing)|\w+yze)\b)",
        std::regex::icase);
    // Words that only look American.
    static const std::set<std::string> same = {"colour", "size", "sizes", "prize", "seize"};
    std::vector<std::string> texts = NotificationManager::DefaultTexts();
    for (const auto& term : TableTerms()) {
        std::string text;
        ASSERT_TRUE(table.Lookup("en", term, text)) << term;
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), american); it != std::sregex_iterator();
             ++it) {
            std::string word = (*it)[0].str();
            std::transform(word.begin(), word.end(), word.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (!same.count(word))
                ADD_FAILURE() << "\"" << text << "\" spells \"" << word << "\" the American way";
        }
    }
}
