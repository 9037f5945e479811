/*
 * Takes a picture from source to stored outline in three background steps: Read decodes it,
 * RequestPreview draws the outline for the chosen options, and OnAdd makes and stores the full
 * one. Each step captures its inputs by value on the main thread, fills a shared result in the
 * worker and returns through a follow-up that first compares its captured `showing` with the
 * current one. A successful read leads through ChooseKind to the first preview. The flags
 * `reading`, `previewRunning`, `importing` and `failed` hold the progress, and ShowState derives
 * the visible controls from them, so flags are changed before it is called.
 */
#include "screens/import/ImportPopup.h"

#include "catalogue/MyPictures.h"
#include "catalogue/MyPicturesCategory.h"
#include "catalogue/TextureConfigList.h"
#include "engine/core/Log.h"
#include "engine/ui/Card.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "import/PictureDecoder.h"
#include "import/PictureImporter.h"
#include "screens/import/OffMainThread.h"
#include "screens/saving/PopupFrame.h"
#include "screens/widgets/FittedImage.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QSlider>

namespace tintora {

namespace {
// Positions are of the top edges, in units from the card's top.
constexpr Vec2 kCard{900.f, 1400.f};
// Side of the square preview. With its top at 150 it ends at 710, leaving 30 units above the kind
// buttons at 740.
constexpr float kPreview = 560.f;

// The outcome of a read, filled by the worker and then read by the follow-up, which starts after
// the worker is done. A null `importer` means failure, and `error` then says which.
struct Decoded {
    std::shared_ptr<const PictureImporter> importer;
    ImportError error = ImportError::None;
};
} // namespace

void ImportPopup::RegisterTemplate() {
    PopupFrame::Register<ImportPopup>(Identifier);
}

// Builds the controls in fixed places, some of which overlap on purpose, and leaves their
// visibility to ShowState. The slider gets its range and default before its signal is connected,
// so setting them up asks for no preview.
void ImportPopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("ImportPopup"));
    Card& card = PopupFrame::Build(root, kCard);
    const Theme& t = Theme::Default();
    PopupFrame::Title(card, QString(), 40.f).SetTerm("Import_Title");

    preview = new FittedImage(&card);
    preview->setObjectName(QStringLiteral("Preview"));
    RectTransform::Place(*preview, AnchoredRect::Fixed({0.5f, 1.f}, {kPreview, kPreview}, {0.f, -150.f}));

    // Both kind buttons share a size and a row. Centres at -160 and 160 with a width of 300 leave
    // a gap of 20 between them.
    auto kindButton = [&](const char* term, float x) {
        auto* b = new RoundButton(&card, RoundButton::Style::Tonal);
        b->SetCaptionTerm(term, t.bodySize);
        RectTransform::Place(*b, AnchoredRect::Fixed({0.5f, 1.f}, {300.f, t.buttonSize}, {x, -740.f}));
        return b;
    };
    buttonLineArt = kindButton("Import_LineArt", -160.f);
    buttonLineArt->setObjectName(QStringLiteral("LineArt"));
    buttonPhoto = kindButton("Import_Photo", 160.f);
    buttonPhoto->setObjectName(QStringLiteral("Photo"));

    detailLabel = &PopupFrame::Body(card, QString(), 895.f, 50.f);
    detailLabel->SetTerm("Import_Detail");
    detail = new QSlider(Qt::Horizontal, &card);
    detail->setObjectName(QStringLiteral("Detail"));
    detail->setRange(ImportLimits::MinDetail, ImportLimits::MaxDetail);
    detail->setValue(ImportLimits::DefaultDetail);
    RectTransform::Place(*detail, AnchoredRect::Fixed({0.5f, 1.f}, {620.f, 60.f}, {0.f, -950.f}));

    // The status text takes the same place as the kind buttons, from 740 to 850. ShowState does
    // not show the two together.
    status = &PopupFrame::Body(card, QString(), 740.f, 110.f);
    status->setObjectName(QStringLiteral("Status"));
    progress = new QProgressBar(&card);
    progress->setRange(0, 0); // busy: the import does not tell how far it is
    progress->setTextVisible(false);
    RectTransform::Place(*progress, AnchoredRect::Fixed({0.5f, 1.f}, {620.f, 24.f}, {0.f, -870.f}));

    RoundButton& add = PopupFrame::WideButton(card, QString(), 200.f, 620.f, true);
    add.SetCaptionTerm("Import_Add");
    add.setObjectName(QStringLiteral("Add"));
    buttonAdd = &add;
    RoundButton& cancel = PopupFrame::WideButton(card, QString(), 40.f, 620.f, false);
    cancel.SetCaptionTerm("Palette_Cancel");
    cancel.setObjectName(QStringLiteral("Cancel"));
    buttonCancel = &cancel;

    QObject::connect(buttonLineArt, &QAbstractButton::clicked, [this] { ChooseKind(ImportKind::LineArt); });
    QObject::connect(buttonPhoto, &QAbstractButton::clicked, [this] { ChooseKind(ImportKind::Photo); });
    QObject::connect(detail, &QSlider::valueChanged, [this](int) { RequestPreview(); });
    QObject::connect(buttonAdd, &QAbstractButton::clicked, [this] { OnAdd(); });
    QObject::connect(buttonCancel, &QAbstractButton::clicked, [this] { OnCancel(); });
    QObject::connect(&PopupFrame::CloseButton(card), &QAbstractButton::clicked, [this] { OnCancel(); });
    BaseFadeMenu::Awake();
}

// Starts a fresh showing on the same widgets. The number goes up and the old importer, flags and
// image are cleared before Read, so results still on their way from an earlier showing no longer
// match.
void ImportPopup::Init(const UIParams& initParams) {
    BaseFadeMenu::Init(initParams);
    ++showing;
    importer.reset();
    failed = importing = previewRunning = previewPending = false;
    preview->SetImage({});
    // Without a parameter an empty source is read, which takes the pasted-image path with a null
    // image.
    const auto* source = ParamAt<ImportSource>(initParams, 0);
    Read(source ? *source : ImportSource{});
}

// Decodes the source in the background and hands the result to ChooseKind or ShowError. The name
// drops just the last extension: "cat.old.png" gives "cat.old".
void ImportPopup::Read(const ImportSource& source) {
    shownName = source.file.isEmpty() ? Localization::Translate("Import_Pasted")
                                      : QFileInfo(source.file).completeBaseName().toStdString();
    // A file called ".png" has an empty base name, so it gets the pasted picture's name too.
    if (shownName.empty())
        shownName = Localization::Translate("Import_Pasted");
    reading = true;
    ShowState();
    auto result = std::make_shared<Decoded>();
    // The worker holds copies of the source and the result pointer and not the popup, so closing
    // the popup does not disturb it.
    OffMainThread::Run(
        [source, result] {
            const DecodedPicture picture = source.file.isEmpty() ? PictureDecoder::FromImage(source.image)
                                                                 : PictureDecoder::DecodeFile(source.file);
            result->error = picture.Ok() ? ImportError::None : picture.error;
            // A failed decode that gives no reason counts as damaged, so a missing importer comes
            // with an error to show.
            if (picture.Ok())
                result->importer = std::make_shared<const PictureImporter>(picture);
            else if (result->error == ImportError::None)
                result->error = ImportError::Damaged;
        },
        [self = SelfRef<ImportPopup>(), at = showing, result] {
            if (!self || self->showing != at)
                return;
            // Cleared before either branch, as both end in ShowState, which would otherwise keep
            // the busy bar up.
            self->reading = false;
            if (!result->importer) {
                self->ShowError(ImportErrorTerm(result->error));
                return;
            }
            // Has to be set before ChooseKind, which returns at once without an importer.
            self->importer = result->importer;
            self->ChooseKind(result->importer->GuessedKind());
        });
}

// Also called with the guessed kind after reading. Choosing the current kind again still asks for
// a preview; during an import the call is ignored, so the options cannot change under it.
void ImportPopup::ChooseKind(ImportKind value) {
    if (!importer || importing)
        return;
    kind = value;
    RequestPreview();
}

// Runs at most one preview at a time for a showing. A request made meanwhile just sets
// `previewPending`: three slider moves during one preview lead to one further preview, which reads
// the slider when it starts.
void ImportPopup::RequestPreview() {
    if (!importer || importing)
        return;
    if (previewRunning) {
        previewPending = true;
        return;
    }
    previewRunning = true;
    ShowState();
    // Widgets may be read on the main thread only, so the slider's value is taken here and not in
    // the worker.
    const ImportOptions options{kind, detail->value()};
    auto image = std::make_shared<QImage>();
    // `work` shares ownership of the importer, which keeps it alive if Init resets the member
    // while the worker runs.
    OffMainThread::Run(
        [work = importer, options, image] { *image = work->Preview(options).outline.ToPaperImage(); },
        [self = SelfRef<ImportPopup>(), at = showing, image] {
            if (!self || self->showing != at)
                return;
            self->previewRunning = false;
            // Once Add is pressed, a preview that ends late does not replace the picture on show.
            if (!self->importing)
                self->preview->SetImage(*image);
            // The flag is cleared before the next request, so that request can be followed by
            // another. RequestPreview refreshes the controls itself, hence the else.
            if (std::exchange(self->previewPending, false))
                self->RequestPreview();
            else
                self->ShowState();
        });
}

// Makes the full outline with the options as they stand at the press. `importing` blocks a second
// press, a change of kind and new previews until the follow-up clears it. A preview already
// running is left to finish, but a pending one is dropped.
void ImportPopup::OnAdd() {
    if (!importer || importing)
        return;
    importing = true;
    previewPending = false;
    ShowState();
    const ImportOptions options{kind, detail->value()};
    auto png = std::make_shared<QByteArray>();
    OffMainThread::Run([work = importer, options, png] { *png = work->Import(options).outline.EncodePng(); },
                       [self = SelfRef<ImportPopup>(), at = showing, png, options] {
                           if (!self || self->showing != at)
                               return;
                           self->importing = false;
                           std::string error;
                           // An empty PNG means encoding gave nothing, and it is treated as a
                           // failed save without calling the store. `error` then stays empty in
                           // the log.
                           const auto stored = png->isEmpty() ? std::nullopt
                                                              : MyPictures::Add(*png, self->shownName,
                                                                                ImportKindName(*options.kind),
                                                                                options.detail, &error);
                           if (!stored) {
                               Log::Error("Cannot store the imported picture: " + error);
                               self->ShowError("Import_SaveFailed");
                               return;
                           }
                           Log::Info("Imported " + stored->id + " as " + stored->kind);
                           // Stays null when there is no catalogue; the picture is stored all the
                           // same and the popup just closes.
                           std::shared_ptr<TextureCategory> category;
                           if (auto catalogue = TextureConfigList::I()) {
                               // The picture is listed before the category is looked up and
                               // opened, so the detail screen is given a category that already has
                               // it.
                               MyPicturesCategory::Added(*catalogue, *stored);
                               category = MyPicturesCategory::Find(*catalogue);
                           }
                           UIManager::Hide(Identifier);
                           // From the home screen, straight to the new picture's category.
                           if (category && UIManager::IsSpecificUIShown("HomeMenu") &&
                               !UIManager::IsSpecificUIShown("DetailMenu") &&
                               !UIManager::IsSpecificUIShown("GameMenu"))
                               SwitchMenu::Switch("HomeMenu", "DetailMenu", false, {category});
                       });
}

// `failed` stays set until the next Init. After a failed save the kind buttons and Add are
// therefore gone, and what is left is to close the popup.
void ImportPopup::ShowError(const std::string& term) {
    failed = true;
    status->SetTerm(term);
    ShowState();
}

// Recomputes every control from the flags, so it can be called after any change. During a photo
// import, for example, `ready` is true and `choosing` false: the kind buttons and slider hide, the
// bar and the working text show, and Add stays visible but disabled.
void ImportPopup::ShowState() {
    const bool photo = kind == ImportKind::Photo;
    buttonLineArt->SetStyle(photo ? RoundButton::Style::Tonal : RoundButton::Style::Filled);
    buttonPhoto->SetStyle(photo ? RoundButton::Style::Filled : RoundButton::Style::Tonal);
    // The choices make way for the progress while the picture is made.
    const bool ready = importer && !failed;
    const bool choosing = ready && !importing;
    buttonLineArt->setVisible(choosing);
    buttonPhoto->setVisible(choosing);
    detail->setVisible(choosing && photo);
    detailLabel->setVisible(choosing && photo);
    progress->setVisible(!failed && (reading || importing));
    status->setVisible(failed || reading || importing);
    // After a failure the text set by ShowError must stay, so it is not overwritten here.
    if (!failed)
        status->SetTerm(importing ? "Import_Working" : "Import_Reading");
    buttonAdd->setVisible(ready);
    buttonAdd->setEnabled(!importing && !reading);
    preview->setVisible(!failed);
}

void ImportPopup::OnCancel() {
    ++showing; // whatever is under way is dropped when it ends
    // The dropped follow-ups return before they reach their own clearing, so the flags are cleared
    // here; otherwise Busy() would stay true.
    importing = reading = previewRunning = previewPending = false;
    Hide();
}

// Back is ignored while a menu switch is under way.
void ImportPopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        OnCancel();
}

} // namespace tintora
