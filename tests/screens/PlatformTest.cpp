// The platform layers the screens use: the term table and the localisation over it, and the
// desktop share sheet.

#include "ScreensFixture.h"

#include "engine/core/Preferences.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/TermTable.h"
#include "engine/ui/TextLabel.h"
#include "screens/startup/TermLocalization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace tintora;
using namespace tintora::test;

namespace {

// Checks how text gets from a CSV table to the screen and how a shared image gets its answer. A
// table is parsed, wrapped in a localisation and installed, after which labels and Translate calls
// read from it. The chosen language is kept in the app context's preferences, so localisations
// made within one test influence each other, while the fixture's new data folder separates the
// tests. Sharing answers through a callback, which needs frames to be stepped before it arrives.
class PlatformTest : public ScreensTest {};

// Parses a table that is expected to be valid and reports the parser's error if it isn't. EXPECT
// is used because a fatal ASSERT can't stand in a function that returns a value.
TermTable Table(const std::string& csv) {
    TermTable table;
    std::string error;
    EXPECT_TRUE(TermTable::Parse(csv, table, &error)) << error;
    return table;
}

} // namespace

TEST_F(PlatformTest, TermTableReadsQuotedCellsShortRowsAndAByteOrderMark) {
    // The mark in front must be dropped, or the first header cell would not read "Term". Row ends
    // are mixed, CRLF and LF, and one line break sits inside quotes, where it belongs to the cell.
    const TermTable table = Table("\xEF\xBB\xBFTerm,en,vi\r\n"
                                  "Hello,\"Hi, you\",Xin chào\r\n"
                                  "Quote,\"say \"\"cheese\"\"\",\n"
                                  "Lines,\"one\ntwo\"\n"
                                  "Short,only\n"
                                  "Hello,second,ignored\n");
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"en", "vi"}));
    // Hello, Quote, Lines and Short make four; the second Hello row adds none.
    EXPECT_EQ(table.TermCount(), 4u);
    std::string text;
    ASSERT_TRUE(table.Lookup("en", "Hello", text));
    EXPECT_EQ(text, "Hi, you") << "the first row of a term wins";
    ASSERT_TRUE(table.Lookup("vi", "Hello", text));
    EXPECT_EQ(text, "Xin chào");
    ASSERT_TRUE(table.Lookup("en", "Quote", text));
    EXPECT_EQ(text, "say \"cheese\"");
    ASSERT_TRUE(table.Lookup("en", "Lines", text));
    EXPECT_EQ(text, "one\ntwo");
    EXPECT_FALSE(table.Lookup("vi", "Quote", text)) << "an empty cell is no translation";
    // A row that ends early counts like one with an empty cell: no translation.
    EXPECT_FALSE(table.Lookup("vi", "Short", text));
    EXPECT_FALSE(table.Lookup("fr", "Hello", text));

    TermTable bad;
    std::string error;
    // Three refusals: a first header cell other than "Term", a header without a language, and no
    // header at all.
    EXPECT_FALSE(TermTable::Parse("Key,en\nA,a\n", bad, &error));
    EXPECT_FALSE(TermTable::Parse("Term\nA\n", bad, &error));
    EXPECT_FALSE(TermTable::Parse("", bad, &error));
}

TEST_F(PlatformTest, LocalisationFallsBackToEnglishKeepsTheLanguageAndRelabels) {
    // The C locale matches no column of the table, so the start language is English whatever
    // machine runs the test.
    auto localization = std::make_shared<TermLocalization>(
        Table("Term,en,vi\nCat_Animals,Animals,Động vật\nHome_Library,Library,\n"), QLocale::c());
    Localization::Install(localization);
    EXPECT_EQ(localization->CurrentLanguage(), "en");
    auto label = std::make_unique<TextLabel>();
    label->SetTerm("Cat_Animals");
    EXPECT_EQ(label->Text(), "Animals");

    localization->SetCurrentLanguage("vi");
    EXPECT_EQ(label->Text(), "Động vật") << "labels follow the language";
    EXPECT_EQ(Localization::Translate("Home_Library"), "Library") << "untranslated terms show English";
    EXPECT_EQ(Localization::Translate("Missing"), "Missing");
    EXPECT_EQ(ctx->Prefs().GetString(TermLocalization::LanguageKey), "vi");
    // A second localisation over the same table would start in English under the C locale, so "vi"
    // can only come from the preferences.
    EXPECT_EQ(TermLocalization(localization->Table(), QLocale::c()).CurrentLanguage(), "vi")
        << "kept for the next run";
    // A language without a column is not kept as the current one; English takes its place.
    localization->SetCurrentLanguage("xx");
    EXPECT_EQ(localization->CurrentLanguage(), "en");
}

TEST_F(PlatformTest, TheFirstRunSpeaksTheDevicesLanguageWhenTheTableHasIt) {
    const TermTable table = Table("Term,en,vi,pt\nCat_Animals,Animals,Động vật,Animais\n");
    struct Case {
        QLocale device;
        std::string language;
        // Empty when the table lacks the device's language: a Japanese device runs in English but
        // gets no suggestion.
        std::string suggested;
    };
    const Case cases[] = {
        {QLocale(QLocale::Vietnamese, QLocale::Vietnam), "vi", "vi"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "pt", "pt"},
        {QLocale(QLocale::Japanese, QLocale::Japan), "en", ""},
        {QLocale::c(), "en", ""},
    };
    for (const Case& c : cases) {
        // All cases share one set of preferences, so a language taken from the device must not be
        // saved as a choice; otherwise the "vi" of the first case would win in the later ones.
        const TermLocalization first(table, c.device);
        EXPECT_EQ(first.CurrentLanguage(), c.language) << c.device.name().toStdString();
        EXPECT_EQ(first.SuggestedLanguage(), c.suggested) << c.device.name().toStdString();
    }
    TermLocalization chosen(table, QLocale::c());
    chosen.SetCurrentLanguage("pt");
    // The device alone would give "vi" here, so "pt" shows that the saved choice is read first.
    EXPECT_EQ(TermLocalization(table, QLocale(QLocale::Vietnamese)).CurrentLanguage(), "pt")
        << "a choice once made outweighs the device";
}

TEST_F(PlatformTest, ShippedTermTableHasEnglishForEveryTerm) {
    auto localization = TermLocalization::LoadFromResources(QLocale::c());
    const TermTable& table = localization->Table();
    // Vector equality fixes the order too, so adding or moving a language column in the shipped
    // table means changing this list.
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"en", "vi", "es", "fr", "de", "pt"}));
    for (const char* term : {"Cat_Animals", "Cat_Objects", "Home_Library", "Home_MyWorks", "Loading_Text",
                             "Popup_Continue", "Popup_Opening", "Works_EmptyTitle"}) {
        std::string text;
        EXPECT_TRUE(table.Lookup("en", term, text)) << term;
    }
}

TEST_F(PlatformTest, DesktopShareCopiesTheImageToTheClipboardAndReportsLater) {
    QImage image(6, 6, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    const std::string file = data.File("Image.png");
    ASSERT_TRUE(image.save(QString::fromStdString(file)));
    DesktopShareSheet sheet; // no chooser: the clipboard
    // Empty means not answered yet. The callback writes to it by reference, so it has to outlive
    // the frames stepped below.
    std::optional<ShareResult> answer;
    sheet.Share({file, "Subject", "Text"}, [&answer](const ShareResult& r) { answer = r; });
    EXPECT_FALSE(answer) << "answered in a later frame";
    Frames(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, ShareResultKind::Shared);
    EXPECT_EQ(answer->selectedApp, "Clipboard");
    EXPECT_EQ(answer->target, ShareTarget::Clipboard);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasImage());
    EXPECT_EQ(mime->text(), "Subject\nText");

    // Cleared so that the first answer can't pass for the second.
    answer.reset();
    // A file that can't be read is still answered through the callback, as NotShared with an error
    // naming the file, so a caller waiting for the answer is not left hanging.
    sheet.Share({data.File("missing.png"), "", ""}, [&answer](const ShareResult& r) { answer = r; });
    Frames(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, ShareResultKind::NotShared);
    EXPECT_NE(answer->error.find("missing.png"), std::string::npos) << "says why";
}
