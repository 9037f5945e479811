/*
 * Shows a painted picture with buttons to continue, replay, share, delete or watch its time-lapse.
 * Awake builds the sheet and binds the buttons once; Init then stores the picture and the open
 * callback and lays out the action row for that picture. The handlers work on the stored
 * textureConfigItem and callback. Deleting takes a detour through a separate prompt, whose
 * confirmed action comes back to DeleteTexture, and that ends by raising the paint status event.
 */
#include "screens/works/LoadingOldPaintPopup.h"

#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/UIManager.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "screens/detail/LevelItem.h"
#include "screens/saving/PictureShare.h"
#include "screens/timelapse/TimelapseButton.h"
#include "screens/timelapse/TimelapseMenu.h"
#include "screens/widgets/UiFactory.h"
#include "screens/works/DeletePaintingPopup.h"
#include "screens/works/PictureSheet.h"
#include "services/ads/AdsManager.h"

namespace tintora {

void LoadingOldPaintPopup::Awake() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    const PictureSheet frame = PictureSheet::Build(root, {960.f, 1480.f}, 800.f, 140.f);
    imgPreview = frame.AddPictureLayer();
    svgPreview = frame.AddPictureLayer();
    RectTransform::Of(*svgPreview).SetScale({0.95f, 0.95f});
    imgPainted = frame.AddPictureLayer();

    // Anchored to the sheet's top right corner, so the negative offsets move the button inwards.
    auto* close = UiFactory::Add<RoundButton>(
        *frame.sheet, AnchoredRect::Fixed({1.f, 1.f}, {120.f, 120.f}, {-20.f, -16.f}));
    close->SetStyle(RoundButton::Style::Surface);
    close->SetIconName("close");
    close->SetAccessibleTerm("Palette_Close");
    buttonClose = close;

    // Delete, share and replay: round buttons with captions under them.
    struct Action {
        const char* icon;
        const char* term;
        float x;
        // Address of the member that receives the button, so that one loop can fill three
        // different fields.
        QPointer<QAbstractButton>* target;
    };
    const Action actions[] = {{"trash", "Popup_Delete", -280.f, &buttonDelete},
                              {"share", "Popup_Share", 0.f, &buttonShare},
                              {"restart", "Popup_Replay", 280.f, &buttonReplay}};
    for (const Action& a : actions) {
        auto* b = UiFactory::Add<RoundButton>(
            *frame.sheet, AnchoredRect::Fixed({0.5f, 0.f}, {t.buttonSize, t.buttonSize}, {a.x, 330.f}));
        b->SetStyle(RoundButton::Style::Tonal);
        b->SetIconName(a.icon);
        b->SetAccessibleTerm(a.term);
        // The term doubles as the object name, which therefore stays the same in every language.
        b->setObjectName(QString::fromLatin1(a.term));
        *a.target = b;
        TextLabel* caption =
            UiFactory::TermLabel(*frame.sheet, AnchoredRect::Fixed({0.5f, 0.f}, {260.f, 60.f}, {a.x, 244.f}),
                                 a.term, t.captionSize, QFont::DemiBold);
        caption->SetColor(t.textSecondary);
        // The order matters: Init works out each position from the index in this list. Button and
        // caption are stored as a pair because they move together.
        actionRow.push_back({b, caption});
    }
    auto* play = UiFactory::Add<RoundButton>(*frame.sheet,
                                             AnchoredRect::Fixed({0.5f, 0.f}, {760.f, 150.f}, {0.f, 64.f}));
    play->SetIconName("brush");
    play->setObjectName(QStringLiteral("Popup_Continue"));
    play->SetCaptionTerm("Popup_Continue", 52.f);
    buttonPlay = play;

    // Stays out of actionRow because its place is fixed: x = 345 is the fourth place of the
    // four-button row, -345 + 230 * 3.
    buttonTimelapse = UiFactory::Add<TimelapseButton>(
        *frame.sheet, AnchoredRect::Fixed({0.5f, 0.f}, {t.buttonSize, t.buttonSize}, {345.f, 330.f}));
    timelapseCaption =
        UiFactory::TermLabel(*frame.sheet, AnchoredRect::Fixed({0.5f, 0.f}, {230.f, 60.f}, {345.f, 244.f}),
                             "Popup_Timelapse", t.captionSize, QFont::DemiBold);
    timelapseCaption->SetColor(t.textSecondary);

    // BindClick resolves this reference at each click, so a click after the component is gone
    // calls no handler.
    const auto self = SelfRef<LoadingOldPaintPopup>();
    UiFactory::BindClick(buttonClose, self, &LoadingOldPaintPopup::OnClose);
    UiFactory::BindClick(buttonPlay, self, &LoadingOldPaintPopup::OnPlay);
    UiFactory::BindClick(buttonReplay, self, &LoadingOldPaintPopup::OnReplay);
    UiFactory::BindClick(buttonShare, self, &LoadingOldPaintPopup::OnShare);
    UiFactory::BindClick(buttonDelete, self, &LoadingOldPaintPopup::OnDelete);
    UiFactory::BindClick(buttonTimelapse, self, &LoadingOldPaintPopup::OnTimelapse);
}

void LoadingOldPaintPopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto* picture = ParamAt<std::shared_ptr<TextureConfigItem>>(initParams, 0);
    textureConfigItem = picture ? *picture : nullptr;
    const auto* open = ParamAt<std::function<void()>>(initParams, 1);
    // Emptied when no action is given, so the callback of the previous picture cannot run for this
    // one.
    callback = open ? *open : std::function<void()>();
    PictureSheet::ShowOutline(textureConfigItem.get(), *imgPreview, *svgPreview);
    imgPainted->SetSprite(textureConfigItem ? textureConfigItem->drawedSprite : Ref<Sprite>());
    // With Time-lapse the row holds four actions, else three.
    const bool four =
        buttonTimelapse->ShowFor(textureConfigItem ? textureConfigItem->textureName : std::string());
    // The caption is a widget of its own and has to follow the button's visibility by hand.
    timelapseCaption->setVisible(four);
    // Three buttons stand 280 apart at -280, 0 and 280; four stand 230 apart at -345, -115 and
    // 115, with the time-lapse button at 345. This is redone on every Init because the previous
    // picture may have used the other layout.
    for (std::size_t i = 0; i < actionRow.size(); ++i) {
        const float x =
            four ? -345.f + 230.f * static_cast<float>(i) : -280.f + 280.f * static_cast<float>(i);
        RectTransform::Of(*actionRow[i].first).SetAnchoredPosition({x, 330.f});
        RectTransform& caption = RectTransform::Of(*actionRow[i].second);
        caption.SetAnchoredPosition({x, 244.f});
        // In the row of four a caption is as wide as the 230 step, so neighbours touch but do not
        // overlap; steps of 280 leave room for 260.
        caption.SetSizeDelta({four ? 230.f : 260.f, 60.f});
    }
}

void LoadingOldPaintPopup::OnTimelapse() {
    // The local copy keeps the picture alive and unchanged through Hide, whatever happens to the
    // member.
    const auto picture = textureConfigItem;
    if (!picture)
        return;
    Hide();
    UIManager::Show(TimelapseMenu::Identifier, {picture});
}

void LoadingOldPaintPopup::OnClose() {
    Hide();
}

void LoadingOldPaintPopup::OnPlay() {
    Hide();
    if (callback)
        callback();
    // Asked for last, after the callback has run; without an ads manager, play simply goes on.
    if (auto ads = AdsManager::ins())
        ads->ShowInterWithSplash();
}

// Runs the same callback as OnPlay but asks for no ad.
void LoadingOldPaintPopup::OnReplay() {
    Hide();
    if (callback)
        callback();
}

void LoadingOldPaintPopup::OnDelete() {
    if (!textureConfigItem)
        return;
    // Declared as std::function and not auto because the prompt reads the parameter back as
    // exactly that type. It captures the picture of this moment, to compare with the one on show
    // when the user confirms.
    std::function<void()> confirmed = [self = SelfRef<LoadingOldPaintPopup>(), picture = textureConfigItem] {
        // The painted popup may have moved on to another picture since the prompt opened.
        if (!self || self->textureConfigItem != picture)
            return;
        self->DeleteTexture();
        self->Hide();
    };
    UIManager::Show(DeletePaintingPopup::Identifier, {textureConfigItem, confirmed});
}

// Works through the saved record, the file, the sprite in memory and the catalogue entry, and
// raises the event last, so listeners find the deletion complete. Without a picture it does
// nothing.
void LoadingOldPaintPopup::DeleteTexture() {
    const auto picture = textureConfigItem;
    if (!picture)
        return;
    const std::string pictureName = picture->textureName;
    // The record forgets the work on disk before the file goes: a crash in between then
    // leaves a painting file that start-up knows was deleted, never a work without its file.
    GameData::I().SetTextureIsPainted(pictureName, false);
    SaveManager::I().Save();
    TextureManager::I().RemoveTexture(pictureName);
    if (picture->drawedSprite) {
        // The store destroyed its cached copy already when it was this very texture.
        if (picture->drawedSprite->texture)
            picture->drawedSprite->texture->Destroy();
        // The sprite goes after its texture, which is reached through it. The reference is then
        // cleared so that this picture no longer points at a destroyed sprite.
        picture->drawedSprite->Destroy();
        picture->drawedSprite = nullptr;
    }
    // The catalogue's entry of this name may be another object than the picture held here, so its
    // reference is cleared separately.
    if (auto catalogue = TextureConfigList::I()) {
        if (auto entry = catalogue->FindTexture(pictureName))
            entry->drawedSprite = nullptr;
    }
    // Passes the local pointer, which stays valid even if a listener makes this popup change its
    // picture.
    TextureManager::OnPaintStatusChanged().Raise(picture);
}

void LoadingOldPaintPopup::OnShare() {
    const auto picture = textureConfigItem;
    if (!picture)
        return;
    // The capture needs the saved painting in memory; a tap before the cell read it reads it now.
    LevelItem::EnsureLoaded(picture);
    // ShareCurrent takes no argument, so the picture is handed over as the level manager's current
    // one and has to be set before the call.
    LevelManager::I().textureConfigItem = picture;
    PictureShare::ShareCurrent();
}

} // namespace tintora
