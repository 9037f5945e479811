#pragma once
// BrushPageItem: one cell of the brush page — a card with the brush's big icon and name,
// `selectedObject` (an accent ring: the current brush) and `adsObject` (a badge for brushes
// behind an ad; hidden by Init, as no brush is). The whole card is the button.
// Main thread only.

#include "base/BrushConfig.h"
#include "base/BrushType.h"

#include "engine/ui/FocusableButton.h"
#include <QPointer>

namespace tintora {

class FillImage;
class TextLabel;

class BrushPageItem : public FocusableButton {
    Q_OBJECT
public:
    explicit BrushPageItem(QWidget* parent = nullptr);

    BrushType type = BrushType::Eraser;
    QPointer<QWidget> selectedObject;
    QPointer<QWidget> adsObject;
    QPointer<FillImage> imgIcon;
    QPointer<TextLabel> textName;

    const BrushConfig* Config() const { return config; }

    // `config` must outlive the item (the brush list asset lives for the run).
    void Init(const BrushConfig& config);
    void SetSelected(bool isSelected);
    bool IsSelected() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BrushConfig* config = nullptr;
};

} // namespace tintora
