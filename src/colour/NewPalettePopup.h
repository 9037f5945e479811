#pragma once
// NewPalettePopup ("NewPalettePopup"): the palette editor. It edits one custom palette —
// its name and the colours of its swatch slots — on a working copy: a colour is composed
// from the hue of the wheel and the value and saturation of two sliders, HSV(h, s, v) with
// alpha 1, and written into the chosen slot as it changes. Save writes the copy's name and
// swatches into the palette, stores it among the custom palettes and adds or refreshes its
// row on the colour page; Close drops the copy. Opened with one palette as its parameter;
// the hue, value, saturation and the pickers' positions are kept across openings. The back
// key is not handled. A popup of the menu manager. Main thread only.

#include "base/ColorConfig.h"
#include "base/ColorPack.h"
#include "framework/BaseMenu.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace tintora {

class ColorWheel;
class GradientGenerator;
class NewPaletteColorItem;
class RoundButton;
class TextField;

class NewPalettePopup : public BaseMenu {
public:
    static constexpr const char* Name = "NewPalettePopup";
    static constexpr int SlotCount = ColorPack::kEmptySlotCount;

    // Registers "UI/NewPalettePopup" in the current context (once, at start-up).
    static void RegisterTemplate();

    QPointer<RoundButton> buttonSave;
    QPointer<RoundButton> buttonClose;
    QPointer<TextField> textPatternName;
    Ref<GradientGenerator> gradient1;
    Ref<GradientGenerator> gradient2;
    Ref<ColorWheel> colorWheel;
    std::vector<QPointer<NewPaletteColorItem>> items;
    std::shared_ptr<ColorConfig> currentColorConfig;
    QPointer<NewPaletteColorItem> currentItem;
    float h = 0.f;
    float s = 1.f;
    float v = 1.f;
    std::shared_ptr<ColorPack> pack;
    std::shared_ptr<ColorPack> copyOfPack;

    void Init(const UIParams& initParams) override;
    void UpdateAllPreview();
    // HSV(h, s, v) with alpha 1.
    Color ComposedColor() const;

    // Handlers.
    void OnHueChanged(const Color& pureHue);
    void OnValueChanged(float value);
    void OnSaturationChanged(float value);
    void OnSlotTapped(NewPaletteColorItem& item);
    void OnNameChanged(const QString& text);
    void OnSave();
    void OnClose();

    void Awake() override;
    void Start() override;

private:
    void Build();
};

} // namespace tintora
