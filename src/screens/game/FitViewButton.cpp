#include "screens/game/FitViewButton.h"

namespace tintora {

namespace {
// The left rail's buttons: their size, their first one's height and their distance from the
// edge (the top bar's margin, centred under its larger buttons).
constexpr float kSize = 120.f;
constexpr float kEdge = 40.f + (128.f - kSize) / 2.f;
constexpr float kTop = -212.f;
} // namespace

FitViewButton::FitViewButton(QWidget* parent) : RoundButton(parent, Style::Surface) {
    setObjectName(QStringLiteral("FitView"));
    SetIconName("fit_view");
    nameTerm.Bind("Game_FitView", [this](const QString& text) { setAccessibleName(text); });
}

AnchoredRect FitViewButton::Placement() {
    return AnchoredRect::Fixed({1.f, 1.f}, {kSize, kSize}, {-kEdge, kTop});
}

} // namespace tintora
