/*
 * Maps two whole-number sliders to factors of a brush's authored size and opacity, and back. A
 * user's move goes from valueChanged through PositionToSize or PositionToOpacity to the brush
 * manager. A brush change comes back through the subscription to Refresh, which raises
 * `refreshing` so that its own slider updates are not written to the manager again. Resizing leads
 * to Layout, which works out the rows and the pixel-based style for the widget's current scale.
 */
#include "screens/brushes/BrushAdjustControl.h"

#include "engine/core/AppContext.h"
#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "painting/BrushAdjustments.h"
#include "painting/BrushManager.h"

#include <QSlider>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// Layout units: a label above each slider, two rows in the control's height.
constexpr float kLabelHeight = 36.f;
constexpr float kLabelFont = 26.f;

// Turns layout units into whole pixels, because style sheets take no layout units. At 0.5 pixels
// per unit the groove is 5 px and the handle 20 px, with a margin of -7 px that lets the handle
// stick out above and below the groove. The lower bounds of 2 and 8 px keep both visible at tiny
// scales. The arg calls fill %1 to %7 in order, so moving one shifts the values after it.
QString SliderStyle(float pixelsPerUnit) {
    const Theme& theme = Theme::Default();
    const int groove = std::max(2, static_cast<int>(std::lround(10.f * pixelsPerUnit)));
    const int handle = std::max(8, static_cast<int>(std::lround(40.f * pixelsPerUnit)));
    return QStringLiteral(
               "QSlider::groove:horizontal{height:%1px;border-radius:%2px;background:%3;}"
               "QSlider::sub-page:horizontal{border-radius:%2px;background:%4;}"
               "QSlider::handle:horizontal{width:%5px;height:%5px;margin:-%6px 0;border-radius:%7px;"
               "background:%4;}"
               "QSlider::groove:horizontal:disabled,QSlider::sub-page:horizontal:disabled,"
               "QSlider::handle:horizontal:disabled{background:%3;}")
        .arg(groove)
        .arg(groove / 2)
        .arg(ToQColor(theme.divider).name())
        .arg(ToQColor(theme.accent).name())
        .arg(handle)
        .arg((handle - groove) / 2)
        .arg(handle / 2);
}
} // namespace

// Equal slider steps multiply the size by equal ratios. With the range 0.25 to 3, factor 1 gives
// ln 4 / ln 12 = 0.558, so position 56. Both limits must stay above zero for the logarithm.
int BrushAdjustControl::SizeToPosition(float factor) {
    const float lo = std::log(BrushAdjustments::MinSize), hi = std::log(BrushAdjustments::MaxSize);
    const float f = std::clamp(factor, BrushAdjustments::MinSize, BrushAdjustments::MaxSize);
    return static_cast<int>(std::lround((std::log(f) - lo) / (hi - lo) * Steps));
}

// Inverse of SizeToPosition up to rounding: position 56 gives about 1.005, not exactly 1. Writing
// a refreshed position back would therefore shift the stored size slightly.
float BrushAdjustControl::PositionToSize(int position) {
    const float lo = std::log(BrushAdjustments::MinSize), hi = std::log(BrushAdjustments::MaxSize);
    const float t = static_cast<float>(std::clamp(position, 0, Steps)) / Steps;
    return std::exp(lo + (hi - lo) * t);
}

// Linear, unlike size: with the range 0.1 to 1, factor 0.55 lies halfway and gives position 50. A
// factor outside the range lands on the nearest end.
int BrushAdjustControl::OpacityToPosition(float factor) {
    const float lo = BrushAdjustments::MinOpacity, hi = BrushAdjustments::MaxOpacity;
    return static_cast<int>(std::lround((std::clamp(factor, lo, hi) - lo) / (hi - lo) * Steps));
}

float BrushAdjustControl::PositionToOpacity(int position) {
    const float lo = BrushAdjustments::MinOpacity, hi = BrushAdjustments::MaxOpacity;
    return lo + (hi - lo) * static_cast<float>(std::clamp(position, 0, Steps)) / Steps;
}

BrushAdjustControl::BrushAdjustControl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BrushAdjust"));
    auto makeRow = [this](const char* term, const char* name, QPointer<TextLabel>& label,
                          QPointer<QSlider>& slider, TermBinding& binding) {
        label = new TextLabel(this);
        label->SetTerm(term);
        label->SetFontSize(kLabelFont);
        label->SetColor(Theme::Default().textSecondary);
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString::fromLatin1(name));
        slider->setRange(0, Steps);
        slider->setPageStep(Steps / 10);
        // A plain pointer copy for the callback, since `slider` is a reference parameter of this
        // lambda. The binding is a member, so it is destroyed before the QWidget base deletes the
        // slider.
        QSlider* s = slider;
        binding.Bind(term, [s](const QString& text) { s->setAccessibleName(text); });
    };
    makeRow("BrushAdjust_Size", "BrushSize", sizeLabel, size, sizeName);
    makeRow("BrushAdjust_Opacity", "BrushOpacity", opacityLabel, opacity, opacityName);

    // valueChanged also fires for setValue calls made in code, hence the test of `refreshing`.
    QObject::connect(size, &QSlider::valueChanged, this, [this](int v) {
        if (!refreshing)
            BrushManager::I().SetBrushSize(BrushManager::CurrentBrushType(), PositionToSize(v));
    });
    QObject::connect(opacity, &QSlider::valueChanged, this, [this](int v) {
        if (!refreshing)
            BrushManager::I().SetBrushOpacity(BrushManager::CurrentBrushType(), PositionToOpacity(v));
    });
    // Comes after both rows exist, because Refresh uses the two sliders unchecked. The direct call
    // then shows the starting values without waiting for a brush change.
    brushToken = BrushManager::OnBrushChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

// The subscribed callback holds `this`, so it has to go before the widget does. With no current
// app context the event is left alone.
BrushAdjustControl::~BrushAdjustControl() {
    if (AppContext::HasCurrent())
        BrushManager::OnBrushChanged().Unsubscribe(brushToken);
}

void BrushAdjustControl::Refresh() {
    const BrushType type = BrushManager::CurrentBrushType();
    // setValue emits valueChanged before it returns, so the flag has to stay up across both calls
    // below.
    refreshing = true;
    size->setEnabled(BrushAdjustments::HasSize(type));
    opacity->setEnabled(BrushAdjustments::HasOpacity(type));
    size->setValue(SizeToPosition(BrushAdjustments::Size(type)));
    opacity->setValue(OpacityToPosition(BrushAdjustments::Opacity(type)));
    refreshing = false;
}

void BrushAdjustControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void BrushAdjustControl::Layout() {
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    const int w = width(), h = height();
    // At 0.5 pixels per unit and a height of 88 px, a row is 44 px: 18 for the label and 26 for
    // the slider. If the label takes the whole row, the slider still gets 1 px.
    const int label = static_cast<int>(std::lround(kLabelHeight * ppu));
    const int rowHeight = h / 2;
    const QString style = SliderStyle(ppu);
    int y = 0;
    for (auto [l, s] :
         {std::pair{sizeLabel.data(), size.data()}, std::pair{opacityLabel.data(), opacity.data()}}) {
        l->setGeometry(0, y, w, label);
        s->setGeometry(0, y + label, w, std::max(1, rowHeight - label));
        // Setting a style sheet makes Qt restyle the widget, so it is skipped while the scale
        // gives the same text.
        if (s->styleSheet() != style)
            s->setStyleSheet(style);
        y += rowHeight;
    }
}

} // namespace tintora
