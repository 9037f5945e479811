#pragma once
// BrushAdjustControl: the current brush's size and opacity, two labelled sliders at one end
// of the brush row. Size runs from a quarter to three times the brush's authored radius on
// an even (logarithmic) scale, opacity from 10 % to 100 % of its authored opacity; a new
// install starts at the authored values. A change goes straight to the brush manager, which
// keeps it in the preference store. A brush without one of the controls (BrushAdjustments:
// the bucket has neither) shows that slider disabled.
//
// Follows BrushManager::OnBrushChanged while it lives. Main thread only.

#include "base/BrushType.h"
#include "engine/core/Event.h"
#include "engine/ui/TermBinding.h"

#include <QSlider>

#include <QPointer>
#include <QWidget>

namespace tintora {

class TextLabel;

class BrushAdjustControl : public QWidget {
public:
    static constexpr int Steps = 100;

    explicit BrushAdjustControl(QWidget* parent = nullptr);
    ~BrushAdjustControl() override;

    QSlider* SizeSlider() const { return size; }
    QSlider* OpacitySlider() const { return opacity; }
    // Shows the current brush's values.
    void Refresh();

    // Slider position <-> factor of the authored value.
    static int SizeToPosition(float factor);
    static float PositionToSize(int position);
    static int OpacityToPosition(float factor);
    static float PositionToOpacity(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    QPointer<TextLabel> sizeLabel;
    QPointer<TextLabel> opacityLabel;
    QPointer<QSlider> size;
    QPointer<QSlider> opacity;
    TermBinding sizeName;
    TermBinding opacityName;
    Event<>::Token brushToken = 0;
    bool refreshing = false;
};

} // namespace tintora
