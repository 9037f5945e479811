/*
 * Builds a one-button popup about a painting that was set aside and shows it whenever the store
 * reports one. RegisterTemplate makes the subscription, whose handler passes the painting as the
 * first parameter. Awake builds the widgets once, and Init fills in the file name for the painting
 * at hand.
 */
#include "screens/works/DamagedPaintingPopup.h"

#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/ui/Card.h"
#include "engine/ui/Theme.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "screens/saving/PopupFrame.h"

#include <QAbstractButton>
#include <QFileInfo>

namespace tintora {

namespace {
// Whether this context already follows the store's event (templates may be registered twice).
struct Following {
    bool subscribed = false;
};
} // namespace

void DamagedPaintingPopup::RegisterTemplate() {
    PopupFrame::Register<DamagedPaintingPopup>(Identifier);
    auto& following = AppContext::Current().Slot<Following>();
    // The template above is registered on every call, but a second subscription would ask for the
    // popup twice for one painting.
    if (following.subscribed)
        return;
    following.subscribed = true;
    TextureManager::OnPaintingSetAside().Subscribe(
        [](const SetAsidePainting& painting) { UIManager::Show(Identifier, {painting}); });
}

QString DamagedPaintingPopup::FileName(const std::string& asideFile) {
    return QFileInfo(QString::fromStdString(asideFile)).fileName();
}

void DamagedPaintingPopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("DamagedPaintingPopup"));
    Card& card = PopupFrame::Build(root, {900.f, 900.f});
    PopupFrame::Badge(card, "warning");
    PopupFrame::Title(card, QString(), 264.f).SetTerm("Damaged_Title");
    textBody = &PopupFrame::Body(card, QString(), 356.f, 220.f);
    textBody->SetTerm("Damaged_Body");
    // The file name on a line of its own, shrunk to fit: it is one long word.
    textFile = &PopupFrame::Body(card, QString(), 600.f, 60.f);
    textFile->SetWordWrap(false);
    textFile->SetMinFontSize(Theme::Default().captionSize * 0.6f);
    RoundButton& ok = PopupFrame::WideButton(card, QString(), 56.f, 720.f, true);
    ok.SetCaptionTerm("Damaged_OK");
    ok.setObjectName(QStringLiteral("Ok"));
    buttonOk = &ok;
    // Hides by identifier and captures nothing, so the handler holds no pointer to this popup.
    QObject::connect(buttonOk, &QAbstractButton::clicked, [] { UIManager::Hide(Identifier); });
    BaseFadeMenu::Awake();
}

void DamagedPaintingPopup::Init(const UIParams& initParams) {
    BaseFadeMenu::Init(initParams);
    // Null when there is no such parameter; the name is then set to empty, so one from an earlier
    // showing does not stay.
    const auto* painting = ParamAt<SetAsidePainting>(initParams, 0);
    if (textFile)
        textFile->SetText(FileName(painting ? painting->asideFile : std::string()));
}

void DamagedPaintingPopup::HandleAndroidBack() {
    // Clicking the button in code runs the same handler as a tap, so there is one way out to
    // maintain. While a menu switch runs the key does nothing.
    if (!SwitchMenu::IsSwitching() && buttonOk)
        buttonOk->click();
}

} // namespace tintora
