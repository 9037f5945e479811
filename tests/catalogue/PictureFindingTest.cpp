// What the catalogue tells about its pictures beyond the list: the search's matching rules,
// which pictures are new since the version last run, what a cell marks on a picture, and a
// category's count.
#include "CatalogueFixtures.h"
#include "catalogue/CatalogueNews.h"
#include "catalogue/CategoryCount.h"
#include "catalogue/PictureSearch.h"
#include "catalogue/PictureStatus.h"
#include "catalogue/ProgressStore.h"
#include "engine/core/Preferences.h"
#include "save/GameData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>

using namespace tintora;
using tintora::test::MakePicture;

namespace {

// Categories hold shared pointers, so a test can put one and the same picture into two of them.
std::shared_ptr<TextureCategory> MakeCategory(const std::string& name,
                                              std::vector<std::shared_ptr<TextureConfigItem>> pictures) {
    auto c = std::make_shared<TextureCategory>();
    c->name = name;
    c->textures = std::move(pictures);
    return c;
}

// Keeps the order of the results, so comparing the names checks the ranking as well as the
// matches.
std::vector<std::string> Names(const std::vector<PictureSearch::Picture>& found) {
    std::vector<std::string> out;
    out.reserve(found.size());
    for (const auto& p : found)
        out.push_back(p->textureName);
    return out;
}

} // namespace

TEST(PictureSearch, FoldsCaseAndAccentsAndSplitsWords) {
    // Đ, ß and Œ have no Unicode decomposition into a base letter and a mark, so stripping accents
    // alone would leave them; they need replacements of their own, and ß and Œ become two letters
    // each.
    EXPECT_EQ(PictureSearch::Fold(QStringLiteral("ÉLÉPHANT")), QStringLiteral("elephant"));
    EXPECT_EQ(PictureSearch::Fold(QStringLiteral("Đồ chơi")), QStringLiteral("do choi"));
    EXPECT_EQ(PictureSearch::Fold(QStringLiteral("Straße")), QStringLiteral("strasse"));
    EXPECT_EQ(PictureSearch::Fold(QStringLiteral("Œuf")), QStringLiteral("oeuf"));
    // Spaces, semicolons and apostrophes all separate words, and one-letter words are kept:
    // "l'eau" gives "l" and "eau".
    const std::vector<QString> words = PictureSearch::Words(QStringLiteral("pomme de terre;Glace à l'eau"));
    EXPECT_EQ(words, (std::vector<QString>{"pomme", "de", "terre", "glace", "a", "l", "eau"}));
    EXPECT_TRUE(PictureSearch::Words(QStringLiteral("  ;, ")).empty());
    EXPECT_EQ(PictureSearch::CategoryTerm("animals"), "Cat_Animals");
}

TEST(PictureSearch, EveryWordMustBeginAWordOfTheNameTagsOrCategoryAndNamesComeFirst) {
    AppContext ctx;
    auto cat = MakePicture("animals_cat"), horse = MakePicture("animals_horse"),
         cow = MakePicture("animals_cow");
    auto cake = MakePicture("food_cake");
    auto photo = MakePicture("mine_photo_1");
    const std::vector<std::shared_ptr<TextureCategory>> catalogue{
        MakeCategory("animals", {cat, horse, cow}), MakeCategory("food", {cake, cow}), // cow listed twice
        MakeCategory("mine", {photo})};                                                // added at run time
    // A picture's texts are looked up as "Picture_" and "Tags_" plus its textureName, a category's
    // as its CategoryTerm. The tags are one text split at semicolons. Nothing is listed for the
    // photo or for "mine", which tests the fallback to identifiers.
    const std::map<std::string, std::vector<std::string>> terms{{"Picture_animals_cat", {"Black cat"}},
                                                                {"Tags_animals_cat", {"pet;kitten"}},
                                                                {"Picture_animals_horse", {"Horse"}},
                                                                {"Tags_animals_horse", {"farm;mane"}},
                                                                {"Picture_animals_cow", {"Cow"}},
                                                                {"Tags_animals_cow", {"farm;milk"}},
                                                                {"Picture_food_cake", {"Farmhouse cake"}},
                                                                {"Cat_Animals", {"Animals"}},
                                                                {"Cat_Food", {"Food"}}};
    // Holds terms by reference, so terms must outlive the searches. An unknown term gives an empty
    // list, not an error.
    const PictureSearch::TermTexts texts = [&](const std::string& term) {
        auto it = terms.find(term);
        return it == terms.end() ? std::vector<std::string>{} : it->second;
    };
    // Each query lists its results in the expected order. In "farm milk" both words must match:
    // cake and horse have only "farm", so the cow alone is left. In "cat dog" the second word
    // matches nothing, which rules out the cat too. A query without words finds nothing, not
    // everything.
    const struct {
        const char* query;
        std::vector<std::string> found;
    } cases[] = {
        {"cat", {"animals_cat"}},
        {"BLACK Cat", {"animals_cat"}},
        {"ca", {"animals_cat", "food_cake"}}, // a prefix: of "cat" and of "cake"
        {"at", {}},                           // inside a word is no match
        {"animals", {"animals_cat", "animals_horse", "animals_cow"}},
        {"food", {"animals_cow", "food_cake"}}, // catalogue order; the cow is an animal first
        // The cake by its name first, then the animals by their tag.
        {"farm", {"food_cake", "animals_horse", "animals_cow"}},
        {"farm milk", {"animals_cow"}},
        {"photo", {"mine_photo_1"}}, // no terms: its identifier's words
        {"mine", {"mine_photo_1"}},
        {"cat dog", {}},
        {"", {}},
        {" ; ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(PictureSearch::Find(catalogue, c.query, texts)), c.found) << '"' << c.query << '"';
}

TEST(CatalogueNews, APictureIsNewWhenItCameAfterTheVersionLastRun) {
    // Parts compare as numbers: 10 is above 9, although as text "0.10.0" would sort before
    // "0.9.2". A missing part counts as 0, and a suffix such as "-beta" is ignored.
    EXPECT_EQ(CatalogueNews::CompareVersions("0.10.0", "0.9.2"), 1);
    EXPECT_EQ(CatalogueNews::CompareVersions("1.0", "1.0.0"), 0);
    EXPECT_EQ(CatalogueNews::CompareVersions("0.1.0", "0.2.0"), -1);
    EXPECT_EQ(CatalogueNews::CompareVersions("0.2.0-beta", "0.2.0"), 0);
    // The picture's version comes first, the last run's second. The comparison is strict, so equal
    // versions are not new.
    EXPECT_TRUE(CatalogueNews::IsNewSince("0.2.0", "0.1.0"));
    EXPECT_FALSE(CatalogueNews::IsNewSince("0.1.0", "0.1.0"));
    EXPECT_FALSE(CatalogueNews::IsNewSince("0.2.0", "")) << "a first run marks nothing";
    EXPECT_FALSE(CatalogueNews::IsNewSince("", "0.1.0")) << "a picture added at run time";

    tintora::test::TempDir data;
    // One preferences file serves all the runs below and is the only thing that links them, as
    // each run has its own context and Preferences.
    const std::string file = data.Path() + "/Preferences.json";
    auto picture = MakePicture("flowers_rose");
    picture->addedIn = "0.2.0";
    {
        AppContext ctx;
        Preferences prefs(file);
        // No earlier version is on record, so even a picture from 0.2.0 is not new. The call still
        // records 0.1.0 for the next run to compare with.
        CatalogueNews::BeginRun(prefs, "0.1.0"); // the first run
        EXPECT_FALSE(CatalogueNews::IsNew(*picture));
    }
    // Run 0 compares 0.2.0 with the stored 0.1.0, so the picture is new. Run 1 finds 0.2.0 stored,
    // and it no longer is.
    for (int run = 0; run < 2; ++run) {
        AppContext ctx;
        Preferences prefs(file);
        CatalogueNews::BeginRun(prefs, "0.2.0");
        EXPECT_EQ(CatalogueNews::IsNew(*picture), run == 0) << "new in the run it first appears in, only";
        // Read through a second Preferences while the first is still alive, so BeginRun itself
        // must have written the file, not a later clean-up.
        EXPECT_EQ(Preferences(file).GetString(CatalogueNews::LastVersionKey), "0.2.0") << "kept in the file";
    }
}

TEST(PictureStatus, AStartedPictureShowsItsProgressOrACheckAndOnlyAnUnstartedOneIsNew) {
    const PictureProgress half{10, 5, false}, done{10, 10, true};
    // The painted flag decides first. Without it any progress is ignored and only isNew can show;
    // with it isNew is dropped, and a finished picture shows its check in place of progress.
    const struct {
        const char* what;
        bool painted;
        std::optional<PictureProgress> progress;
        bool isNew;
        bool showsProgress, finished, shownNew;
    } cases[] = {
        {"never painted", false, std::nullopt, false, false, false, false},
        {"new, not started", false, std::nullopt, true, false, false, true},
        {"a count left by a deleted painting", false, done, false, false, false, false},
        {"started", true, half, false, true, false, false},
        {"started before counting", true, std::nullopt, false, false, false, false},
        {"finished", true, done, false, false, true, false},
        {"new and started", true, half, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureStatus s = PictureStatus::From(c.painted, c.progress, c.isNew);
        EXPECT_EQ(s.ShowsProgress(), c.showsProgress);
        EXPECT_EQ(s.finished, c.finished);
        EXPECT_EQ(s.isNew, c.shownNew);
    }

    // From the record and the store.
    tintora::test::TempDir data;
    AppContext ctx({.dataFolder = data.Path(), .logToStderr = false});
    auto picture = MakePicture("animals_cat");
    EXPECT_EQ(PictureStatus::Of(*picture), PictureStatus{});
    // Of needs both records: the flag says that a painting exists, the store how far it has come.
    // Comparing with From ties the result to the rules in the table above.
    GameData::I().SetTextureIsPainted("animals_cat", true);
    ProgressStore::Remember("animals_cat", half);
    EXPECT_EQ(PictureStatus::Of(*picture), PictureStatus::From(true, half, false));
}

TEST(CategoryCount, CountsEachPictureOnceAndThePaintedOnes) {
    auto a = MakePicture("a"), b = MakePicture("b"), c = MakePicture("c");
    // The second "a" and the null entry must not count, which leaves 3 pictures. Of the painted
    // names only "a" is in the category, and "zz" must not add to the 1.
    const auto category = MakeCategory("x", {a, b, c, a, nullptr});
    const auto painted = [](const std::string& name) { return name == "a" || name == "zz"; };
    EXPECT_EQ(CategoryCount::Of(*category, painted), (CategoryCount{3, 1}));
    EXPECT_EQ(CategoryCount::Of(*MakeCategory("empty", {}), painted), (CategoryCount{0, 0}));
}
