#pragma once
// LoadingNewPaintPopup: the popup that opens a new picture ("LoadingNewPaintPopup") with a
// short opening animation: the sheet grows in while the outline draws itself round like a
// clock hand; at the load point (LoadPointSeconds) OnLoadData runs the load action, which
// loads the picture and opens the painting screen; at the end (EndSeconds) OnEndAnim hides
// the popup and runs the end action. Init takes the picture, the load action and the end
// action, and restarts the animation.
//
// It sits on the Top layer, not the Popup layer: opening a full screen closes every popup,
// and the painting screen opens halfway through the animation, which has to play on over
// it to its end. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "framework/BaseMenu.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace tintora {

class FillImage;
class Card;

class LoadingNewPaintPopup : public BaseMenu {
public:
    static constexpr float GrowSeconds = 0.25f;
    static constexpr float DrawSeconds = 0.5f;
    static constexpr float LoadPointSeconds = 0.7f;
    static constexpr float EndSeconds = 0.95f;

    QPointer<FillImage> imgPreview;
    QPointer<FillImage> svgPreview;
    std::function<void()> onLoaData;
    std::function<void()> onEndAnim;
    std::shared_ptr<TextureConfigItem> textureConfigItem;

    LoadingNewPaintPopup() { _UILayer = eUILayer::Top; }

    void Awake() override;
    void Init(const UIParams& initParams) override;
    // Called by the animation only: at its load point and at its end.
    void OnLoadData();
    void OnEndAnim();

private:
    Routine PlayOpening();

    QPointer<Card> sheet;
};

} // namespace tintora
