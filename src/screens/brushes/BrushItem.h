#pragma once
// BrushItem: one button of the brush row — the brush's icon above its name, and `check`,
// the soft accent plate behind the icon that marks the current brush. Init ties it to a
// configured brush and has the brush manager make that brush's tool; SetUsed shows or hides
// the marker and then makes its brush the active tool (in both cases: the brush made active
// last wins). Main thread only.

#include "base/BrushConfig.h"
#include "base/BrushType.h"
#include "painting/BrushInfo.h"

#include "engine/ui/FocusableButton.h"
#include <QPointer>
#include <memory>

namespace tintora {

class FillImage;
class TextLabel;

class BrushItem : public FocusableButton {
    Q_OBJECT
public:
    explicit BrushItem(QWidget* parent = nullptr);

    // Set by the layout; has no effect.
    bool isEraser = false;
    QPointer<QWidget> check;
    QPointer<FillImage> icon;
    QPointer<TextLabel> textName;
    std::shared_ptr<BrushInfo> brushInfo;
    BrushType type = BrushType::Eraser;

    // The configuration shown; null before Init.
    const BrushConfig* Config() const { return config; }

    // `config` must outlive the item (the brush list asset lives for the run).
    void Init(const BrushConfig& config);
    void SetUsed(bool isUsed);
    bool IsUsed() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BrushConfig* config = nullptr;
};

} // namespace tintora
