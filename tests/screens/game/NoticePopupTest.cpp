// The notices about the user's data: every one translated in every language of the table,
// every text inside its popup, the OK button reachable.

#include "GameRig.h"

#include "screens/saving/NoticePopup.h"
#include "screens/saving/SaveFailureNotice.h"
#include "screens/startup/GameManager.h"
#include "screens/startup/TermLocalization.h"
#include "screens/works/DamagedPaintingNotice.h"
#include "support/AccessibilityAudit.h"
#include "support/ClippedTexts.h"
#include "support/UnreachableButtons.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

// Walks every language and shows each notice in it on one 540 x 960 canvas. The language is
// switched before the popup opens, so the popup builds and lays out its texts in the language
// being measured.
TEST_F(GameTest, EveryNoticeIsTranslatedAndFitsItsPopupInEveryLanguage) {
    Session s(data.Path());
    auto localization = TermLocalization::LoadFromResources(QLocale::c());
    Localization::Install(localization);
    std::vector<std::vector<std::string>> notices;
    // The save failures share their title and closing hint and differ in the middle term only.
    // That gives them three terms, while the rebuilt-data notice below has two; the count later
    // decides whether a hint is expected.
    for (const PaintingSaveError reason :
         {PaintingSaveError::NoPainting, PaintingSaveError::NoDataFolder, PaintingSaveError::UnsafeName,
          PaintingSaveError::NameTooLong, PaintingSaveError::FolderIsFile, PaintingSaveError::FolderReadOnly,
          PaintingSaveError::StorageFull, PaintingSaveError::WriteFailed})
        notices.push_back({SaveFailureNotice::TitleTerm, SaveFailureNotice::ReasonTerm(reason),
                           SaveFailureNotice::KeptOpenTerm});
    notices.push_back({GameManager::RebuiltTitleTerm, GameManager::RebuiltBodyTerm});
    notices.push_back({DamagedPaintingNotice::TitleTerm, DamagedPaintingNotice::MessageTerm,
                       DamagedPaintingNotice::KeptTerm});
    // The kept file's name: as long as a picture's name and the time make it.
    const QString keptName = QStringLiteral("animals_butterfly_stylised.png.broken-20261230-083251-165");
    // A table that loaded empty or short would let the loops below pass without checking much, so
    // the test stops here.
    ASSERT_GE(localization->Table().Languages().size(), 6u);
    for (const std::string& language : localization->Table().Languages()) {
        localization->SetCurrentLanguage(language);
        for (const auto& terms : notices) {
            // Traced by the message term, because the title is the same for all the save failures.
            SCOPED_TRACE(language + " " + terms[1]);
            UIParams params;
            for (const std::string& term : terms) {
                std::string text;
                // A missing term is recorded without stopping, so the popup is still shown and
                // measured.
                EXPECT_TRUE(localization->Table().Lookup(language, term, text)) << term << " untranslated";
                params.emplace_back(term);
            }
            // Only the damaged-painting notice carries a file name, passed as one more parameter
            // after its terms; the detail label must be visible for it and hidden for the others.
            const bool damaged = terms[0] == DamagedPaintingNotice::TitleTerm;
            if (damaged)
                params.emplace_back(keptName);
            UIManager::Show(NoticePopup::Identifier, params);
            s.Frames(2);
            auto notice = RefCast<NoticePopup>(UIManager::IsSpecificUIShown(NoticePopup::Identifier));
            ASSERT_TRUE(notice);
            // Three terms are title, message and hint, the last two joined by a blank line. With
            // two terms the body is the message alone and must hold no blank line.
            EXPECT_EQ(notice->body->Text().contains(QStringLiteral("\n\n")), terms.size() == 3)
                << "the hint follows the message";
            EXPECT_EQ(notice->detail->isVisibleTo(&notice->Widget()), damaged);
            if (damaged) {
                EXPECT_EQ(notice->detail->Text(), keptName);
            }
            // These three audits add failures without ending the test, so one run lists the
            // problems of all languages and notices together.
            for (const auto& text : ClippedTexts(notice->Widget()))
                ADD_FAILURE() << text;
            for (const auto& button : UnreachableButtons(notice->Widget()))
                ADD_FAILURE() << "a click does not reach " << button;
            for (const auto& problem : AccessibilityProblems(notice->Widget()))
                ADD_FAILURE() << problem;
            // Closing through the button proves that it works and clears the popup before the next
            // notice opens with other parameters.
            notice->buttonOk->click();
            EXPECT_FALSE(s.Shown(NoticePopup::Identifier));
        }
    }
}
