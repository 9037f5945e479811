/*
 * Shows the finished picture and lets the user share it, put it in the gallery, go home or return
 * to painting. Build makes the widgets once, and Init fills them from the session's picture at
 * each opening. A publish tap runs TryPublish, which encodes the picture and hands it to the
 * gallery saver; the saver's later report leads to either the confirmation pill or a failure
 * toast. The same tap may also open the rating popup and bring the ad timers down.
 */
#include "screens/saving/SavedPopup.h"

#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "painting/CaptureManager.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "screens/saving/PictureShare.h"
#include "screens/saving/PopupFrame.h"
#include "screens/saving/SavingServices.h"
#include "screens/widgets/Toast.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsTimeManager.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tintora {

namespace {
// Side of the square that holds the picture; the frame around it is 40 units larger, 20 on each
// side.
constexpr float kPreviewSize = 820.f;
// The vector outline is drawn at 0.95 of its rectangle, so its rectangle is that much
// larger than the painting's and the two line up.
constexpr float kSvgScale = 0.95f;
// Taken off two ad timers when the rating popup opens, stopping at zero: 45 becomes 15, and 12
// becomes 0.
constexpr float kCappingRelief = 30.f;

// A folder as the user knows it: under the home folder without it ("Pictures/Tintora"),
// anywhere else in full.
QString ShownFolder(const QString& folder) {
    const QString home = QDir::homePath();
    // The added slash keeps a sibling such as "/home/me2" from passing for a folder inside
    // "/home/me". The home folder itself has no slash after it, so it is shown in full.
    if (folder.startsWith(home + '/'))
        return folder.mid(home.size() + 1);
    return QDir::toNativeSeparators(folder);
}

// A round action with its caption underneath; returns the button.
RoundButton& Action(QWidget& parent, const char* name, const char* icon, const std::string& term, float x,
                    RoundButton::Style style) {
    // The button and its caption share x, which keeps them in one column. The callers use columns
    // 300 units apart, so captions 280 wide keep 20 units between them.
    const Theme& t = Theme::Default();
    auto* button = new RoundButton(&parent, style); // owned by the card, as the caption
    button->setObjectName(QString::fromLatin1(name));
    button->SetIconName(icon);
    button->SetAccessibleTerm(term);
    RectTransform::Place(*button, AnchoredRect::Fixed({0.5f, 0.f}, {168.f, 168.f}, {x, 148.f}));
    auto* label = new TextLabel(&parent);
    label->SetTerm(term);
    label->SetFontSize(t.captionSize);
    label->SetColor(t.textSecondary);
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Room for two lines under the button, for the languages that need them.
    RectTransform::Place(*label, AnchoredRect::Fixed({0.5f, 0.f}, {280.f, 100.f}, {x, 32.f}));
    return *button;
}
} // namespace

void SavedPopup::RegisterTemplate() {
    PopupFrame::Register<SavedPopup>(Identifier);
}

void SavedPopup::Awake() {
    Build();
}

void SavedPopup::Build() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("SavedPopup"));
    Card& card = PopupFrame::Build(root, {960.f, 1420.f});
    PopupFrame::Title(card, QString(), 64.f).SetTerm("Saved_Title");

    // The picture: the painting, with the outline over it. Owned by the card.
    auto* frame = new FillImage(&card);
    frame->setObjectName(QStringLiteral("PreviewFrame"));
    frame->SetColor(t.surfaceVariant);
    frame->SetCornerRadius(t.cardRadius);
    RectTransform::Place(
        *frame, AnchoredRect::Fixed({0.5f, 1.f}, {kPreviewSize + 40.f, kPreviewSize + 40.f}, {0.f, -172.f}));
    // Siblings are stacked in the order they are created: white paper, painting, outline, then the
    // confirmation pill. Moving one of these blocks changes what covers what.
    paper = new FillImage(frame);
    paper->setObjectName(QStringLiteral("Paper"));
    paper->SetColor(Color::White());
    RectTransform::Place(*paper, AnchoredRect::Fixed({0.5f, 0.5f}, {kPreviewSize, kPreviewSize}));
    imgPainted = new FillImage(frame);
    imgPainted->setObjectName(QStringLiteral("Painted"));
    RectTransform::Place(*imgPainted, AnchoredRect::Fixed({0.5f, 0.5f}, {kPreviewSize, kPreviewSize}));
    imgPreview = new FillImage(frame);
    imgPreview->setObjectName(QStringLiteral("Preview"));
    RectTransform::Place(*imgPreview, AnchoredRect::Fixed({0.5f, 0.5f}, {kPreviewSize, kPreviewSize}));
    svgPreview = new FillImage(frame);
    svgPreview->setObjectName(QStringLiteral("SvgPreview"));
    svgPreview->SetPreserveAspect(true);
    // The side is 820 / 0.95, about 863 units, and the scale of 0.95 brings it back to 820, the
    // size of the painting's square.
    AnchoredRect svgRect =
        AnchoredRect::Fixed({0.5f, 0.5f}, {kPreviewSize / kSvgScale, kPreviewSize / kSvgScale});
    svgRect.scale = {kSvgScale, kSvgScale};
    RectTransform::Place(*svgPreview, svgRect);

    // The gallery confirmation: a pill over the bottom of the picture.
    auto* panel = new FillImage(frame);
    panel->setObjectName(QStringLiteral("SavedPanel"));
    panel->SetColor({0.122f, 0.114f, 0.169f, 0.86f});
    panel->SetCornerRadius(48.f);
    RectTransform::Place(*panel, AnchoredRect::Fixed({0.5f, 0.f}, {kPreviewSize - 40.f, 96.f}, {0.f, 48.f}));
    auto* tick = new IconView(panel);
    tick->SetIcon("check");
    tick->SetColor(t.onAccent);
    RectTransform::Place(*tick, AnchoredRect::Fixed({0.f, 0.5f}, {56.f, 56.f}, {40.f, 0.f}));
    auto* note = new TextLabel(panel);
    // Lets a long folder name or translation shrink below the normal size to fit the pill.
    note->SetMinFontSize(t.captionSize * 0.7f);
    note->SetFontSize(t.captionSize * 1.1f);
    note->SetWeight(QFont::DemiBold);
    note->SetColor(t.onAccent);
    note->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RectTransform::Place(*note, AnchoredRect::Inset(116.f, 0.f, 24.f, 0.f));
    savedNote = note;
    // Stays hidden until a save is reported done.
    panel->hide();
    savedPanel = panel;

    buttonShare = &Action(card, "Share", "share", "Saved_Share", -300.f, RoundButton::Style::Tonal);
    buttonPublish = &Action(card, "Publish", "download", "Saved_ToGallery", 0.f, RoundButton::Style::Filled);
    buttonDone = &Action(card, "Done", "home", "Saved_Home", 300.f, RoundButton::Style::Tonal);
    buttonClose = &PopupFrame::CloseButton(card);
    QObject::connect(buttonDone, &QAbstractButton::clicked, [this] { OnButtonDoneClick(); });
    QObject::connect(buttonShare, &QAbstractButton::clicked, [this] { OnButtonShareClick(); });
    QObject::connect(buttonClose, &QAbstractButton::clicked, [this] { OnButtonCloseClick(); });
    QObject::connect(buttonPublish, &QAbstractButton::clicked, [this] { OnButtonPublishClick(); });
}

// Refills the widgets from the session's current picture. Without a picture the sprites are set to
// null, so nothing from an earlier opening stays on show.
void SavedPopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto& picture = LevelManager::I().textureConfigItem;
    // A confirmation from an earlier opening says nothing about this picture.
    savedPanel->hide();
    imgPainted->SetSprite(picture ? picture->drawedSprite : Ref<Sprite>());
    const bool isSvg = picture && picture->isSVG;
    // Exactly one of the two outline images is visible, and only that one gets the sprite; the
    // hidden one keeps whatever it had.
    svgPreview->setVisible(isSvg);
    imgPreview->setVisible(!isSvg);
    (isSvg ? svgPreview : imgPreview)->SetSprite(picture ? picture->outlineSprite : Ref<Sprite>());
    FitPreview();
}

// Sizes paper, painting and raster outline alike so that they cover each other exactly. The vector
// outline is left out, as it keeps its own rectangle and aspect.
void SavedPopup::FitPreview() {
    // The painting and a raster outline share the painting's shape, fitted into the square.
    const auto& picture = LevelManager::I().textureConfigItem;
    // The full square is the fallback when there is no texture; the height check also prevents a
    // division by zero.
    Vec2 size{kPreviewSize, kPreviewSize};
    if (picture && picture->drawedTexture && picture->drawedTexture->Height() > 0) {
        const float aspect = static_cast<float>(picture->drawedTexture->Width()) /
                             static_cast<float>(picture->drawedTexture->Height());
        // The longer side fills the square: 1600 by 1200 has aspect 1.333 and becomes 820 by 615,
        // while 1200 by 1600 has 0.75 and becomes 615 by 820.
        size = aspect >= 1.f ? Vec2{kPreviewSize, kPreviewSize / aspect}
                             : Vec2{kPreviewSize * aspect, kPreviewSize};
    }
    RectTransform::Of(*paper).SetSizeDelta(size);
    RectTransform::Of(*imgPainted).SetSizeDelta(size);
    RectTransform::Of(*imgPreview).SetSizeDelta(size);
}

void SavedPopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        Hide();
}

void SavedPopup::OnButtonDoneClick() {
    // The painting screen is still open under this popup and the switch below names only the
    // popup, so it has to be hidden separately.
    UIManager::Hide(SwitchMenu::PaintingMenu);
    SwitchMenu::Switch(Identifier, "HomeMenu", true);
    if (auto ads = AdsManager::ins())
        ads->ShowInterWithSplash();
}

void SavedPopup::OnButtonCloseClick() {
    Hide();
}

void SavedPopup::OnButtonShareClick() {
    PictureShare::ShareCurrent();
}

// The result tells whether the gallery could be written to, not whether a picture arrived there.
// False means only that access is lacking, which makes the caller ask for permission; a missing
// picture, a failed encoding and a save still under way all return true, since asking would not
// help them.
bool SavedPopup::TryPublish() {
    IGallerySaver& gallery = SavingServices::GallerySaver();
    if (!gallery.CanWriteImages())
        return false;
    if (!CaptureManager::I().HasSavedPicture()) {
        Log::Warning("Gallery: the picture has not been saved yet");
        return true; // permitted, but there is nothing to save
    }
    const QByteArray jpeg = CaptureManager::I().CaptureJpeg(JpegQuality);
    if (jpeg.isEmpty()) { // nothing to hand the gallery: an empty file would pass for a picture
        Log::Error("Gallery: the picture could not be encoded as JPEG");
        ShowSaveFailure("the picture could not be encoded as JPEG");
        return true;
    }
    // Only the saver's report tells whether the picture is in the gallery; it comes later.
    const std::string fileName = GalleryFileName::For(AppContext::Current().Clock().NowLocal());
    // The report may come after the popup is gone, so the callback holds a reference it can test
    // instead of a bare this. A failure is logged before that test and so is not lost with the
    // popup. The detail is the saved path or name on success and the reason on failure.
    gallery.SaveImage(jpeg, Album, fileName, [self = SelfRef<SavedPopup>()](const GallerySaveResult& result) {
        if (!result.saved)
            Log::Error("Gallery: the picture was not saved (" + result.detail + ")");
        if (!self)
            return;
        if (result.saved)
            self->ShowSavedPanel(result.detail);
        else
            self->ShowSaveFailure(result.detail);
    });
    return true;
}

// Publishes, asking for permission if needed, and then offers the rating popup if this install has
// not seen it. The offer follows the tap and does not wait for the save to succeed.
void SavedPopup::OnButtonPublishClick() {
    if (!TryPublish()) {
        // Only a request already answered can change this tap; a later answer waits for the next.
        IGallerySaver& gallery = SavingServices::GallerySaver();
        // The second TryPublish runs only if the request was answered at once. If access is still
        // lacking after that, the user is told why; while an answer is pending, nothing is shown.
        if (gallery.RequestPermission() == PermissionRequest::Completed && !TryPublish())
            ShowSaveFailure(gallery.WhyNotWritable());
    }
    // RatePopup sets this mark when it opens, so later taps stop here and the timers below are not
    // lowered again.
    if (GameData::I().IsRatePopupShowed())
        return;
    UIManager::Show("RatePopup");
    // Raised here and lowered by RatePopup when it closes.
    if (auto sdk = AdsSDK::ins())
        sdk->isRateisShowing = true;
    if (auto timer = AdsTimeManager::I())
        timer->time = std::max(0.f, timer->time - kCappingRelief);
    if (auto ads = AdsManager::ins())
        ads->_timeWatchAdsLastest = std::max(0.f, ads->_timeWatchAdsLastest - kCappingRelief);
}

// An earlier publish may have left its confirmation up, and it must not seem to speak for the save
// that just failed.
void SavedPopup::ShowSaveFailure(const std::string& reason) {
    savedPanel->hide();
    Toast::ShowTerm("Saved_GalleryFailed", QString::fromStdString(reason));
}

void SavedPopup::ShowSavedPanel(const std::string& savedPath) {
    // A desktop gallery reports the file's path; a phone's only the name, under the album.
    const QFileInfo saved(QString::fromStdString(savedPath));
    // For "/home/me/Pictures/Tintora/a.jpg" this gives "Pictures/Tintora" when the home folder is
    // "/home/me"; a bare "a.jpg" is not absolute and gives the album name.
    const QString where = saved.isAbsolute() ? ShownFolder(saved.absolutePath()) : QString::fromLatin1(Album);
    savedNote->SetText(QString::fromStdString(Localization::Translate("Saved_InGalleryAt")).arg(where));
    savedPanel->hide();
    savedPanel->show();
    // Keeps the pill above the picture's layers, which are its siblings in the frame.
    savedPanel->raise();
    RectTransform& placement = RectTransform::Of(*savedPanel);
    // A quick second save can find the last animation still running. It is stopped before the
    // scale is reset, or the two would drive the same scale.
    WidgetTweens::Kill(*savedPanel);
    placement.SetScale({0.6f, 0.6f});
    WidgetTweens::Scale(*savedPanel, 1.f, 0.25f)->SetEase(Ease::OutQuad);
}

} // namespace tintora
