/*
 * Turns a brush type name into a vector drawing of the instrument. Build looks the name up and
 * calls the matching function, which fills a fresh IconScene with Body, Tint and Shade parts in
 * paint order. That order carries meaning beyond the picture: a later Body part takes the tint
 * beneath it out of the mask, and a later Body or Tint part takes away the shading beneath it, so
 * calls can't be moved freely.
 */
#include "DrawingToolIcons.h"

#include "IconParts.h"
#include "Rng.h"

#include <QTransform>
#include <utility>

using P = IconParts;

std::optional<IconScene> DrawingToolIcons::Build(const QString& typeName) {
    // The whole name is compared, case included, so "Tech_Pen" matches and "TechPen" gives
    // nothing. A new drawing needs a row here as well as its function. The table is built once, on
    // the first call.
    static const std::pair<const char*, IconScene (*)()> drawings[] = {
        {"Pencil", &DrawingToolIcons::Pencil},    {"Pastel", &DrawingToolIcons::Pastel},
        {"Marker", &DrawingToolIcons::Marker},    {"Tech_Pen", &DrawingToolIcons::TechPen},
        {"Ball_Pen", &DrawingToolIcons::BallPen}, {"Smudge", &DrawingToolIcons::Smudge},
        {"Eraser", &DrawingToolIcons::Eraser},
    };
    for (const auto& [name, draw] : drawings) {
        if (typeName == QLatin1String(name)) {
            return draw();
        }
    }
    return std::nullopt;
}

IconScene DrawingToolIcons::Pencil() {
    // A fat colouring pencil: hexagonal painted body with a scalloped sharpened edge, bare wood
    // cone, coloured lead.
    IconScene s(QColor(0x4C, 0xBB, 0x5A));
    const double l = 98, r = 158, w = r - l;
    // Three visible faces of the hexagon share the width: 98 to 158 splits at f1 = 118 and f2 =
    // 138, and the cone's top edge uses the same two values.
    const double f1 = l + w / 3, f2 = l + 2 * w / 3;

    s.Body(P::Polygon({{l, 186}, {r, 186}, {138, 84}, {118, 84}}), P::Wood());
    s.Shade(P::Polygon({{f2, 186}, {r, 186}, {138, 84}, {133, 84}}), P::Dark(0.12));
    s.Shade(P::Polygon({{l, 186}, {f1, 186}, {123, 84}, {118, 84}}), P::Light(0.25));

    QPainterPath lead;
    lead.moveTo(118, 86);
    lead.lineTo(138, 86);
    lead.lineTo(130.5, 50);
    lead.quadTo(128, 44, 125.5, 50);
    lead.closeSubpath();
    s.Tint(lead);
    s.Shade(P::Polygon({{129, 86}, {138, 86}, {131, 52}, {128, 48}}), P::Dark(0.2));

    QPainterPath body;
    body.moveTo(l, 186);
    // Each scallop is a quadratic curve with its control point 20 above the edge. The curve rises
    // half of that, so its crest is at y = 176, and it covers the base of the cone painted
    // earlier.
    body.quadTo(l + w / 6, 166, f1, 186);
    body.quadTo(l + w / 2, 166, f2, 186);
    body.quadTo(l + 5 * w / 6, 166, r, 186);
    body.lineTo(r, 466);
    body.quadTo(r, 476, r - 10, 476);
    body.lineTo(l + 10, 476);
    body.quadTo(l, 476, l, 466);
    body.closeSubpath();
    s.Tint(body);
    // Clipping with the body path trims the face strips to the scallops and the rounded bottom
    // corners. The middle face keeps the plain tint.
    s.Shade(body.intersected(P::Rect(l - 1, 150, f1 - l + 1, 340)), P::Light(0.28));
    s.Shade(body.intersected(P::Rect(f2, 150, r - f2 + 1, 340)), P::Dark(0.18));
    s.Shade(P::Rect(l, 446, w, 4), P::Dark(0.12));
    return s;
}

IconScene DrawingToolIcons::Pastel() {
    // A round chalk pastel, its top worn to a slant, the lower part in a paper wrapper.
    IconScene s(QColor(0xFF, 0xC1, 0x2E));
    const double l = 94, r = 162;
    QPainterPath chalk;
    chalk.moveTo(l, 468);
    chalk.lineTo(l, 132);
    chalk.quadTo(l, 120, 106, 115);
    chalk.lineTo(150, 96);
    chalk.quadTo(r, 91, r, 104);
    chalk.lineTo(r, 468);
    chalk.closeSubpath();
    s.Tint(chalk);
    QTransform tilt;
    // Calls on a QTransform reach a point in reverse order: the ellipse is turned about its own
    // centre, then moved. The 23 degrees follow the worn edge, which rises 19 over 44 units from
    // (106, 115) to (150, 96).
    tilt.translate(128, 112);
    tilt.rotate(-23);
    s.Shade(tilt.map(P::Ellipse({0, 0}, 36, 9)), P::Light(0.35));
    s.CylinderShade(P::Below(chalk, 124), 0.22, 0.14);

    // Chalk grain: pale and dark specks over the bare part.
    Rng rng(0x9A57E1);
    for (int i = 0; i < 70; ++i) {
        // The draws sit in separate statements, which fixes their order and so the specks for a
        // given seed. As arguments of a single call their order would be unspecified.
        const double x = rng.Uniform(l + 4, r - 4);
        const double y = rng.Uniform(126, 246);
        const double rad = rng.Uniform(1.0, 2.6);
        s.Shade(P::Ellipse({x, y}, rad, rad * 0.8), rng.Chance(0.5) ? P::Light(0.35) : P::Dark(0.1));
    }

    QPainterPath wrapper;
    wrapper.moveTo(l - 3, 252);
    // Six torn teeth of 12.33 span the wrapper's 74 units from x = 91 to 165, with peaks
    // alternating between y = 246 and 250.
    for (int k = 0; k < 6; ++k) {
        const double x0 = l - 3 + k * 12.33;
        wrapper.lineTo(x0 + 6, 246 + (k % 2) * 4);
        wrapper.lineTo(x0 + 12.33, 252);
    }
    wrapper.lineTo(r + 3, 460);
    wrapper.quadTo(r + 3, 472, r - 9, 472);
    wrapper.lineTo(l + 9, 472);
    wrapper.quadTo(l - 3, 472, l - 3, 460);
    wrapper.closeSubpath();
    // As a Body part the wrapper takes the chalk's tint out of the mask; the two bands come after
    // it to put colour back on top.
    s.Body(wrapper, QColor(0xF5, 0xEE, 0xDF));
    s.Tint(P::Rect(l - 3, 288, r - l + 6, 12));
    s.Tint(P::Rect(l - 3, 306, r - l + 6, 4));
    s.CylinderShade(wrapper, 0.3, 0.12);
    return s;
}

IconScene DrawingToolIcons::Marker() {
    // A felt marker with a chisel tip, white barrel with a colour band, the cap posted on its end.
    IconScene s(QColor(0x1F, 0xB5, 0xA6));
    const double l = 92, r = 164;
    s.Tint(P::Polygon({{113, 124}, {143, 124}, {143, 80}, {113, 98}}));
    // The corner (132, 86.6) lies on the slanted tip edge, 98 - 19 * 0.6, so the strip ends flush
    // with the outline.
    s.Shade(P::Polygon({{132, 124}, {143, 124}, {143, 80}, {132, 86.6}}), P::Dark(0.2));

    QPainterPath neck;
    neck.moveTo(l + 4, 170);
    neck.lineTo(r - 4, 170);
    neck.lineTo(148, 122);
    neck.lineTo(108, 122);
    neck.closeSubpath();
    s.Body(neck, P::PlasticShade());
    s.Shade(P::Polygon({{136, 170}, {r - 4, 170}, {148, 122}, {141, 122}}), P::Dark(0.1));

    const QPainterPath barrel = P::Rect(l, 164, r - l, 250, 10);
    s.Body(barrel, P::Plastic());
    s.Tint(P::Rect(l, 196, r - l, 16));
    s.Body(P::Rect(l + 14, 236, r - l - 28, 100, 8), QColor(0xEC, 0xEF, 0xF4));
    s.Tint(P::Rect(l + 24, 252, r - l - 48, 10, 5));
    s.Tint(P::Rect(l + 24, 272, r - l - 60, 10, 5));

    const QPainterPath cap = P::Rect(l - 5, 380, r - l + 10, 104, 16);
    s.Tint(cap);
    s.Shade(P::Rect(l - 5, 380, r - l + 10, 12, 6), P::Dark(0.14));
    s.CylinderShade(barrel, 0.45, 0.09);
    s.CylinderShade(cap, 0.3, 0.16);
    // Pocket clip on the cap.
    s.Shade(P::Rect(r - 18, 392, 12, 80, 6), P::Dark(0.16));
    s.Shade(P::Rect(r - 16, 394, 4, 72, 2), P::Light(0.4));
    return s;
}

IconScene DrawingToolIcons::TechPen() {
    // A technical drawing pen: dark barrel with a coloured size ring, steel cone and needle tube.
    IconScene s(QColor(0x40, 0x57, 0xD6));
    const double l = 108, r = 148;
    // MetalAcross gets the part's own left and right, which puts the light stripe a quarter of the
    // way across it: x = 126.5 on this needle.
    s.Body(P::Rect(125, 50, 6, 90), P::MetalAcross(125, 131));
    s.Tint(P::Ellipse({128, 48}, 4.2, 4.6));
    s.Body(P::Polygon({{l, 184}, {r, 184}, {136, 130}, {120, 130}}), P::MetalAcross(l, r));
    s.Body(P::Rect(118, 128, 20, 8, 2), P::MetalAcross(118, 138));

    const QPainterPath barrel = P::Rect(l, 180, r - l, 294, 12);
    s.Body(barrel, P::Ink());
    s.Tint(P::Rect(l, 200, r - l, 18));
    s.Shade(P::Rect(l, 200, r - l, 2.5), P::Light(0.35));
    s.CylinderShade(barrel, 0.16, 0.3);
    s.Body(P::Rect(r - 2, 240, 10, 120, 5), P::MetalAcross(r - 2, r + 8));
    return s;
}

IconScene DrawingToolIcons::BallPen() {
    // A click ball pen: rubber grip, white barrel, steel tip with the ink ball, clip and button.
    IconScene s(QColor(0x23, 0x86, 0xE8));
    const double l = 106, r = 150;
    // The ball goes in first, so the steel tip, a Body part, overlaps its lower half and removes
    // that from the tint mask.
    s.Tint(P::Ellipse({128, 58}, 3.4, 3.4));
    s.Body(P::Polygon({{121, 82}, {135, 82}, {130, 60}, {126, 60}}), P::MetalAcross(121, 135));
    s.Body(P::Polygon({{l, 126}, {r, 126}, {136, 80}, {120, 80}}), P::Plastic());
    s.Shade(P::Polygon({{131, 126}, {r, 126}, {136, 80}, {131, 80}}), P::Dark(0.1));

    const QPainterPath grip = P::Rect(l - 1, 124, r - l + 2, 84, 6);
    s.Tint(grip);
    for (int k = 0; k < 6; ++k) {
        s.Shade(P::Rect(l - 1, 134 + k * 12, r - l + 2, 4, 2), P::Dark(0.14));
    }
    const QPainterPath barrel = P::Rect(l, 204, r - l, 236, 8);
    s.Body(barrel, P::Plastic());
    s.CylinderShade(grip, 0.3, 0.16);
    s.CylinderShade(barrel, 0.5, 0.1);
    const QPainterPath button = P::Rect(116, 432, 24, 52, 8);
    s.Tint(button);
    s.CylinderShade(button, 0.3, 0.16);
    s.Body(P::Rect(l + 2, 428, r - l - 4, 10, 4), P::PlasticShade());
    s.Body(P::Rect(r - 4, 300, 11, 130, 5), P::MetalAcross(r - 4, r + 7));
    return s;
}

IconScene DrawingToolIcons::Smudge() {
    // A blending stump: rolled grey paper, pointed, its point smudged with colour.
    IconScene s(QColor(0xB3, 0x7B, 0xD9));
    const double l = 106, r = 150;
    const QColor paper(0xDD, 0xD8, 0xCF);
    QPainterPath stump;
    stump.moveTo(l, 470);
    stump.lineTo(l, 170);
    stump.lineTo(124, 66);
    stump.quadTo(128, 54, 132, 66);
    stump.lineTo(r, 170);
    stump.lineTo(r, 470);
    stump.closeSubpath();
    s.Body(stump, paper);
    // Only this brush's alpha matters, as the tint colour replaces its white. Coverage is 0 at y =
    // 150, about half at 130 and 235 of 255 from 110 up to the tip, since a gradient extends its
    // end colours. The clip at 152 lies in the fully transparent part, so it leaves no edge.
    QLinearGradient fade(0, 150, 0, 110);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, QColor(255, 255, 255, 235));
    s.Tint(P::Above(stump, 152), fade);
    // The paper's spiral seams.
    for (int k = 0; k < 8; ++k) {
        const double y = 190 + k * 36;
        s.Shade(stump.intersected(P::Polygon({{l, y}, {r, y - 20}, {r, y - 17}, {l, y + 3}})), P::Dark(0.12));
    }
    s.Shade(P::Polygon({{l, 170}, {117, 170}, {126, 60}, {124, 66}}), P::Light(0.3));
    s.Shade(P::Polygon({{139, 170}, {r, 170}, {132, 66}, {130.5, 62}}), P::Dark(0.12));
    s.CylinderShade(P::Below(stump, 170), 0.3, 0.14);
    return s;
}

IconScene DrawingToolIcons::Eraser() {
    // A rubber eraser block in a paper sleeve. It paints no colour, so it has no tint part.
    IconScene s;
    const double l = 70, r = 186;
    QPainterPath rubber;
    rubber.moveTo(l, 330);
    rubber.lineTo(l, 178);
    rubber.quadTo(l, 146, l + 34, 146);
    rubber.lineTo(r - 34, 146);
    rubber.quadTo(r, 146, r, 178);
    rubber.lineTo(r, 330);
    rubber.closeSubpath();
    s.Body(rubber, QColor(0xFF, 0x8F, 0xAB));
    s.Body(P::Above(rubber, 172), QColor(0xFF, 0xA8, 0xBF));
    // Highlights and shadows are translucent Body parts here. RenderShade keeps shading only
    // inside the tint mask, which is empty for a scene without tint.
    s.Body(P::Rect(l + 16, 156, 56, 8, 4), QColor(255, 255, 255, 110));

    // The sleeve starts at y = 290 and the rubber runs on to 330, so the rubber's flat end stays
    // hidden.
    const QPainterPath sleeve = P::Rect(l - 2, 290, r - l + 4, 186, 12);
    s.Body(sleeve, QColor(0x4F, 0x8E, 0xF7));
    s.Body(P::Rect(l - 2, 348, r - l + 4, 28), QColor(0xFF, 0xFF, 0xFF));
    s.Body(P::Rect(l - 2, 384, r - l + 4, 8), QColor(0xFF, 0xD1, 0x4D));
    s.Body(P::Rect(l - 2, 290, r - l + 4, 10), QColor(0x3A, 0x74, 0xD8));
    s.Body(P::Rect(l + 30, 420, 56, 10, 5), QColor(255, 255, 255, 120));
    s.Body(rubber.intersected(P::Rect(r - 34, 140, 40, 200)), P::Dark(0.1));
    s.Body(sleeve.intersected(P::Rect(r - 34, 280, 40, 200)), P::Dark(0.12));
    return s;
}
