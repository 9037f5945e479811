#pragma once
// Theme: the one place for the app's look — a light background, one accent colour, large
// round touch targets and rounded cards. Sizes are layout units of the 1080-wide canvas
// (120 units are about 11 mm on a phone). Fonts are Noto Sans (Vietnamese glyphs
// included), DejaVu Sans where Noto is missing. Immutable; read through Default().

#include "engine/gfx/Color.h"

#include <QFont>
#include <QString>

namespace tintora {

struct Theme {
    // Colours.
    Color background{0.973f, 0.969f, 0.984f, 1.f}; // page background, a faint lilac white
    Color surface{1.f, 1.f, 1.f, 1.f};             // cards, sheets, popups
    Color surfaceVariant{0.937f, 0.925f, 0.965f, 1.f};
    Color accent{0.435f, 0.318f, 0.945f, 1.f};        // the one accent: buttons, selection
    Color accentPressed{0.341f, 0.235f, 0.812f, 1.f}; // the accent while pressed
    Color accentSoft{0.886f, 0.859f, 0.992f, 1.f};    // tinted backgrounds of secondary buttons
    Color onAccent{1.f, 1.f, 1.f, 1.f};               // text and icons on the accent
    Color textPrimary{0.122f, 0.114f, 0.169f, 1.f};
    Color textSecondary{0.420f, 0.408f, 0.502f, 1.f};
    Color divider{0.902f, 0.890f, 0.933f, 1.f};
    Color shadow{0.122f, 0.114f, 0.169f, 0.10f};
    Color scrim{0.f, 0.f, 0.f, 0.45f}; // behind popups
    // Tracks of switches, under a knob in `surface`: each at least 3:1 against the knob, so
    // that the knob and its side read at a glance.
    Color switchOnTrack{0.435f, 0.318f, 0.945f, 1.f}; // the accent
    Color switchOffTrack{0.525f, 0.514f, 0.596f, 1.f};
    // The keyboard focus ring, drawn with a white halo: a deep accent that reads against the
    // page, a card and a filled button alike.
    Color focusRing{0.204f, 0.110f, 0.580f, 1.f};

    // Metrics, in layout units.
    float minTouchTarget = 120.f;
    float buttonSize = 144.f; // round icon buttons
    float iconSize = 64.f;    // an icon inside a button
    float cardRadius = 40.f;
    float popupRadius = 56.f;
    float margin = 48.f;  // screen edges
    float spacing = 32.f; // between items
    float shadowOffset = 8.f;
    float shadowBlur = 24.f;

    // Type, in layout units (a font's pixel size on the canvas).
    float titleSize = 64.f;
    float headingSize = 52.f;
    float bodySize = 44.f;
    float captionSize = 34.f;
    QString fontFamily = QStringLiteral("Noto Sans");
    QString fallbackFamily = QStringLiteral("DejaVu Sans");

    // Press feedback of buttons: scale while held and how fast it follows.
    float pressScale = 0.92f;
    float pressSeconds = 0.08f;

    static const Theme& Default();

    // A font of `sizeUnits` layout units drawn at `pixelsPerUnit`.
    QFont Font(float sizeUnits, float pixelsPerUnit, QFont::Weight weight = QFont::Normal) const;
};

} // namespace tintora
