#pragma once
// ColorPage: the full page of every palette, opened from the painting screen's more-colour
// button. Four tabs — the user's palettes, plain colours, gradients, textures — each a list
// of palette rows beginning with the recent colours; a swipe or a tap on a header changes
// tab (a highlight sits under the focused header). From here the user shows a palette in
// the strip, paints with a swatch, makes a new palette, saves the recent colours as one, or
// edits and deletes a palette through the edit panel.
//
// The page is a BaseUI component made once with the painting screen (Create) and kept; the
// screen opens it by activating its object. Whenever it is shown the bottom bar returns to
// its place above the banner; whenever it is closed (by any path, once per opening) it
// leaves the ad timer's ignore list and asks for the splash interstitial. ColorPage::I() is
// the one page of the context. Main thread only.

#include "base/ColorPack.h"
#include "framework/BaseUI.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace tintora {

class ColorSubPage;
class CustomSubPageTab;
class EditConfirmPanel;
class PageView;
class RoundButton;

class ColorPage : public BaseUI {
public:
    enum Tab { CustomTab = 0, PlainTab = 1, GradientTab = 2, TextureTab = 3 };

    // The one page, or empty.
    static Ref<ColorPage> I();
    // The custom palette the edit panel acts on.
    static std::shared_ptr<ColorPack>& SelectedColorPackToEdit();
    // Makes the page's object under `parent` (the painting screen's object), built and
    // hidden.
    static Ref<ColorPage> Create(const Ref<GameObject>& parent);

    QPointer<QWidget> transBottom;
    QPointer<ColorSubPage> customSubPage;
    QPointer<ColorSubPage> plainSubPage;
    QPointer<ColorSubPage> gradientSubPage;
    QPointer<ColorSubPage> textureSubPage;
    QPointer<RoundButton> buttonClose;
    QPointer<RoundButton> buttonNewPalette;
    std::vector<QPointer<ColorSubPage>> pages;
    std::vector<QPointer<CustomSubPageTab>> tabs;
    QPointer<PageView> tabScroller;
    QPointer<QWidget> highlight;
    QPointer<CustomSubPageTab> _selectedTab;
    QPointer<EditConfirmPanel> editConfirmPanel;

    void FocusTab(CustomSubPageTab* tab);
    // Runs the click handlers of tab `index` (as a tap on its header would).
    void ClickTab(int index);
    void DeletePack();
    void ShowConfirmEdit(const std::shared_ptr<ColorPack>& colorPack);
    void OpenEditPopup();
    void OnNewPalette();
    // Hides the page.
    void Close();
    bool IsOpen() const { return isOpen; }
    // The closing calls to the ad system, once per opening.
    void AnnounceClosed();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Keeps the bottom bar (and the lists' end) above the banner ad while one shows.
    void PlaceForBanner(float bannerHeight);
    // The banner height the bar was last placed for; negative: not placed this opening.
    float placedBanner = -1.f;
    void Build();
    void BuildTabs(QWidget& root);
    void MoveHighlightTo(int index);

    bool isOpen = false;
    bool announced = true;
};

} // namespace tintora
