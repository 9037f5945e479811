#pragma once
// ColorPaletteListView: the palette strip of the painting screen — a row of pages, one
// palette each, that the user swipes through or steps with the screen's page buttons. Page 0
// is always the recent colours; the pages after it are the palettes of one kind (`currentType`:
// plain, gradient, texture or the user's own). Pages are pooled and reused across rebuilds.
//
// Geometry: page k is centred at width * (k + 0.5) in a container width * pages wide;
// showing page k puts the container at -k * width (the strip's own width, truncated).
// Dragging moves the container with the finger; the release snaps (0.3 s, quadratic ease-out)
// from the nearest page, one page on when the container stands more than 20 % of a page away
// from it or the last step moved more than 10 % of a page (a flick), clamped to the pages
// (PageView's rule). Every jump and every finished snap raises ColorEvents::
// OnScrollColorChanged with the page reached.
//
// First activation: the kind saved in GameData, page 1, and the more-colour button's face.
// A BaseUI component whose widget is the PageView. Main thread only.

#include "base/ColorPack.h"
#include "base/ColorPackType.h"
#include "colour/ColorPaletteItem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ObjectPool.h"
#include "framework/BaseUI.h"

#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tintora {

class ButtonMoreColor;
class PageView;

class ColorPaletteListView : public BaseUI {
public:
    using PackList = std::vector<std::shared_ptr<ColorPack>>;

    std::map<ColorPackType, int> colorPackSelectedIndex;
    int currentIndex = 0;
    Ref<ButtonMoreColor> buttonMoreColor;
    std::vector<QPointer<ColorPaletteItem>> pages;
    int width = 0;
    ColorPackType currentType = ColorPackType::Plain;

    // The palettes shown: the recent colours, then the listed kind's (one list per context).
    static PackList& CurrentPacks();
    // The palettes of a kind: Custom the saved ones, Gradient and Texture their built-in
    // lists, every other kind the plain ones.
    static const PackList& GetListByPackType(ColorPackType type);

    // Lists the palettes of GameData's current kind.
    void Initialize();
    // Lists the palettes of `colorPack`'s kind; rebuilds on every call.
    void Initialize(const std::shared_ptr<ColorPack>& colorPack);
    void InitList(const PackList& list);
    // The strip half of focusing a palette: rebuild for its kind, remember its page for the
    // kind, take the kind as `currentType` and jump there. Returns the page index.
    int Focus(const std::shared_ptr<ColorPack>& colorPack);

    Vec2 GetAnchorPositionByIndex(int index) const;
    void JumpToIndex(int index);
    int GetColorPackSelectedIndex(ColorPackType type) const;
    void SetColorPackSelectedIndex(ColorPackType type, int index);
    // First page showing `packId`, or 0.
    int GetCurrentColorPackId(const std::string& packId) const;
    // The palette of the first page showing `packId`, or empty.
    std::shared_ptr<ColorPack> GetCurrentColorPack(const std::string& packId) const;
    int PageCount() const { return static_cast<int>(pages.size()); }

    // The drag, in the strip's layout units (driven by the pointer through the PageView).
    void OnBeginDrag(float pointerX);
    void OnDrag(float pointerX);
    void OnEndDrag(float lastStepDeltaX);
    bool IsDragging() const;

    PageView& View();

    void Awake() override;
    void Start() override;

private:
    int MeasureWidth();

    std::optional<ObjectPool<QPointer<ColorPaletteItem>>> pool;
};

} // namespace tintora
