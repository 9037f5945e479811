/*
 * Looks up a drawing by type name and builds it from filled vector shapes. Build scans a static
 * table and calls the matching drawing function, which starts its own IconScene and returns it by
 * value, so drawings share no state. The brushes reuse AddHandle, and WetArea gives paint its wavy
 * edge. Parts are added from back to front, and neighbouring parts overlap by a few units so that
 * the later one hides the seam. The order of the calls within a drawing is therefore part of the
 * picture.
 */
#include "PaintToolIcons.h"

#include "IconParts.h"
#include "Rng.h"

#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <utility>

using P = IconParts;

namespace {

const QColor kBristle(0xF0, 0xDC, 0xB0);

// A wooden handle tapering from `topWidth` at `top` to a rounded end at `bottom`, its end dipped
// in a darker stain.
void AddHandle(IconScene& s, double top, double bottom, double topWidth, double endWidth,
               const QColor& colour, const QColor& endColour) {
    // The centre line of the 256-wide design space. The handle is mirrored about it, so a brush
    // head has to be centred on 128 too.
    const double c = 128;
    QPainterPath handle;
    handle.moveTo(c - topWidth / 2, top);
    handle.lineTo(c + topWidth / 2, top);
    // The side bulges 3 units beyond the top width at 30% of the length. The second control point
    // lies straight above the end point, so the side arrives vertically and joins the arc without
    // a corner.
    handle.cubicTo(c + topWidth / 2 + 3, top + (bottom - top) * 0.3, c + endWidth / 2, bottom - 40,
                   c + endWidth / 2, bottom - endWidth / 2);
    // The square's lowest edge is y = bottom. Starting at its right side, the negative sweep runs
    // through the lowest point to the left side. With bottom 490 and endWidth 20 the arc starts at
    // (138, 480), where the curve above ended.
    handle.arcTo(QRectF(c - endWidth / 2, bottom - endWidth, endWidth, endWidth), 0, -180);
    handle.cubicTo(c - endWidth / 2, bottom - 40, c - topWidth / 2 - 3, top + (bottom - top) * 0.3,
                   c - topWidth / 2, top);
    handle.closeSubpath();
    s.Body(handle, colour);
    s.Body(P::Below(handle, bottom - 56), endColour);
    // Shading comes last so that it runs over both the handle colour and the stain without a break
    // at the stain line.
    s.CylinderShade(handle, 0.3, 0.14);
}

// A metal ferrule with two crimp rings.
void AddFerrule(IconScene& s, const QPainterPath& ferrule, double crimpY) {
    const QRectF r = ferrule.boundingRect();
    // The metal spans the bounding box, so a flared ferrule gets it across its widest part: 72 to
    // 184 for the flat brush.
    s.Body(ferrule, P::MetalAcross(r.left(), r.right()));
    // Each ring starts 1 unit outside the box and is clipped back to the ferrule, so it follows
    // slanted or curved sides. With crimpY 238 the rings cover y 238 to 241 and 246 to 249.
    s.Body(ferrule.intersected(P::Rect(r.left() - 1, crimpY, r.width() + 2, 3)), P::Dark(0.25));
    s.Body(ferrule.intersected(P::Rect(r.left() - 1, crimpY + 8, r.width() + 2, 3)), P::Dark(0.25));
}

// A wavy horizontal edge: everything above y (with bumps) as a path, for paint on bristles.
QPainterPath WetArea(double left, double right, double y, int waves, double depth) {
    // The area starts at y 0, the top of the design space, and is meant to be intersected with a
    // bristle shape. It can be wider than the bristles, since the clipping removes the rest.
    QPainterPath area;
    area.moveTo(left, 0);
    area.lineTo(right, 0);
    area.lineTo(right, y);
    const double step = (right - left) / waves;
    // Runs from right to left, one curve per wave, alternately below and above y. A quadratic
    // curve reaches only half way to its control point, so a depth of 7 gives bumps of 3.5 units.
    for (int k = 0; k < waves; ++k) {
        const double x0 = right - k * step;
        area.quadTo(x0 - step / 2, y + ((k % 2) ? -depth : depth), x0 - step, y);
    }
    area.closeSubpath();
    return area;
}

// Converts an open line into a closed outline, because the scene calls fill areas. The round caps
// reach half the width past both ends of the line.
QPainterPath Stroke(const QPainterPath& centreLine, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(centreLine);
}

} // namespace

std::optional<IconScene> PaintToolIcons::Build(const QString& typeName) {
    static const std::pair<const char*, IconScene (*)()> drawings[] = {
        {"Brush", &PaintToolIcons::RoundBrush},      {"Big_Brush", &PaintToolIcons::FlatBrush},
        {"Watercolor", &PaintToolIcons::Watercolor}, {"Airbrush", &PaintToolIcons::Airbrush},
        {"Spray", &PaintToolIcons::Spray},           {"Bucket", &PaintToolIcons::Bucket},
        {"Splatter", &PaintToolIcons::Splatter},
    };
    for (const auto& [name, draw] : drawings) {
        // The match is exact, including case and underscore: "Big_Brush" is found, "big_brush" is
        // not and falls through to the empty result.
        if (typeName == QLatin1String(name)) {
            return draw();
        }
    }
    return std::nullopt;
}

IconScene PaintToolIcons::RoundBrush() {
    IconScene s(QColor(0xFF, 0x4F, 0x7A));
    // The handle starts at y 252 and the ferrule reaches down to 256, so the ferrule added next
    // covers the handle's flat top edge.
    AddHandle(s, 252, 490, 30, 20, P::Wood(), P::WoodDark());
    AddFerrule(s, P::Rect(110, 190, 36, 66, 4), 238);
    QPainterPath bristles;
    bristles.moveTo(112, 194);
    bristles.cubicTo(98, 150, 106, 92, 128, 34);
    bristles.cubicTo(150, 92, 158, 150, 144, 194);
    bristles.closeSubpath();
    s.Body(bristles, kBristle);
    // The paint line lies around y 138, so the tip from y 34 down to there is wet and the bristles
    // below it stay bare down to the ferrule.
    s.Tint(bristles.intersected(WetArea(90, 166, 138, 4, 7)));
    // The light and dark facets are rough polygons that may pass the outline; intersecting them
    // with the bristles gives them the curved edge.
    s.Shade(bristles.intersected(P::Polygon({{112, 194}, {120, 194}, {126, 50}, {124, 54}})), P::Light(0.35));
    s.Shade(bristles.intersected(P::Polygon({{136, 194}, {150, 194}, {150, 120}, {129, 40}})), P::Dark(0.14));
    return s;
}

IconScene PaintToolIcons::FlatBrush() {
    IconScene s(QColor(0xFF, 0x9F, 0x1C));
    AddHandle(s, 300, 490, 38, 26, QColor(0xE8, 0x5D, 0x4A), QColor(0xC4, 0x42, 0x34));
    QPainterPath ferrule;
    ferrule.moveTo(72, 188);
    ferrule.lineTo(184, 188);
    ferrule.lineTo(184, 240);
    // The shoulders narrow the ferrule from 112 units to 40 at y 304, just wide enough to cover
    // the 38-unit handle top at y 300.
    ferrule.cubicTo(184, 276, 150, 284, 148, 304);
    ferrule.lineTo(108, 304);
    ferrule.cubicTo(106, 284, 72, 276, 72, 240);
    ferrule.closeSubpath();
    AddFerrule(s, ferrule, 208);
    QPainterPath bristles;
    bristles.moveTo(76, 192);
    bristles.lineTo(76, 84);
    bristles.quadTo(76, 66, 96, 64);
    bristles.quadTo(128, 60, 160, 64);
    bristles.quadTo(180, 66, 180, 84);
    bristles.lineTo(180, 192);
    bristles.closeSubpath();
    s.Body(bristles, kBristle);
    QPainterPath paint = bristles.intersected(WetArea(70, 186, 128, 5, 8));
    paint.addPath(P::Rect(92, 120, 14, 40, 7));
    paint.addPath(P::Rect(146, 120, 12, 28, 6));
    s.Tint(bristles.intersected(paint));
    // Seven thin lines from x 88 to x 169 suggest separate hairs. They start above the bristles
    // and are clipped to the curved tip.
    for (int k = 0; k < 7; ++k) {
        const double x = 88 + k * 13.5;
        s.Shade(bristles.intersected(P::Rect(x, 60, 2, 140)), P::Dark(0.1));
    }
    s.Shade(bristles.intersected(P::Rect(80, 60, 10, 140)), P::Light(0.3));
    s.Shade(bristles.intersected(P::Rect(160, 60, 24, 140)), P::Dark(0.1));
    return s;
}

IconScene PaintToolIcons::Watercolor() {
    // A plump watercolour mop: black handle, gold ferrule, a belly full of wet paint and a drop.
    IconScene s(QColor(0x2E, 0xB6, 0xF0));
    // The same colour is passed twice, so the end of this handle shows no separate stain.
    AddHandle(s, 262, 490, 24, 16, QColor(0x2F, 0x35, 0x44), QColor(0x2F, 0x35, 0x44));
    // The gradient is laid out in scene coordinates and reaches 2 units past both sides of the
    // ferrule at 112 to 144. Its bright stop at 0.3 falls near x 121, left of the centre.
    QLinearGradient gold(110, 0, 146, 0);
    gold.setColorAt(0, QColor(0xD9, 0xA4, 0x2E));
    gold.setColorAt(0.3, QColor(0xFF, 0xE2, 0x8A));
    gold.setColorAt(1, QColor(0xB8, 0x82, 0x1E));
    const QPainterPath ferrule = P::Rect(112, 204, 32, 62, 4);
    s.Body(ferrule, gold);
    s.Body(P::Rect(112, 248, 32, 3), P::Dark(0.2));
    QPainterPath bristles;
    bristles.moveTo(114, 208);
    bristles.cubicTo(84, 176, 88, 112, 128, 40);
    bristles.cubicTo(168, 112, 172, 176, 142, 208);
    bristles.closeSubpath();
    s.Body(bristles, kBristle);
    s.Tint(bristles.intersected(WetArea(80, 176, 168, 3, 6)), QColor(255, 255, 255, 235));
    s.Shade(bristles.intersected(P::Polygon({{100, 190}, {116, 196}, {124, 60}, {120, 62}})), P::Light(0.35));
    s.Shade(bristles.intersected(P::Polygon({{140, 200}, {170, 170}, {160, 100}, {130, 44}})), P::Dark(0.12));
    s.Tint(P::Drop({186, 134}, 13));
    s.Shade(P::Ellipse({182, 119}, 3.5, 5), P::Light(0.6));
    s.Tint(P::Drop({206, 86}, 7));
    return s;
}

IconScene PaintToolIcons::Airbrush() {
    // A gravity-feed airbrush: slim steel body, paint cup on top, trigger, soft cone of mist.
    IconScene s(QColor(0xA8, 0x5C, 0xE6));
    // Only the alpha changes between the stops while the colour stays white, so the mist thins out
    // from the centre to nothing at radius 52.
    QRadialGradient mist(QPointF(128, 58), 52);
    mist.setColorAt(0.0, QColor(255, 255, 255, 200));
    mist.setColorAt(0.6, QColor(255, 255, 255, 90));
    mist.setColorAt(1.0, QColor(255, 255, 255, 0));
    s.Tint(P::Ellipse({128, 58}, 52, 46), mist);

    // The nose ends at y 152, below the body's top edge at 148, so the body added afterwards
    // covers the joint.
    s.Body(P::Polygon({{112, 152}, {144, 152}, {132, 100}, {124, 100}}), P::MetalAcross(112, 144));
    s.Body(P::Rect(124.5, 86, 7, 18, 2), P::MetalAcross(124, 132));
    const QPainterPath body = P::Rect(110, 148, 36, 262, 10);
    s.Body(body, P::MetalAcross(110, 146));
    s.Body(P::Rect(110, 248, 36, 3), P::Dark(0.18));

    // Paint cup on the body's right, open at the top.
    s.Body(P::Rect(140, 200, 16, 10), P::MetalAcross(140, 156));
    QPainterPath cup;
    cup.moveTo(152, 168);
    cup.lineTo(198, 168);
    cup.lineTo(192, 214);
    cup.quadTo(190, 222, 182, 222);
    cup.lineTo(168, 222);
    cup.quadTo(160, 222, 158, 214);
    cup.closeSubpath();
    s.Body(cup, P::MetalAcross(152, 198));
    // The rim's radius of 23 is half the 46-unit mouth of the cup. The paint on the next line has
    // a radius of 19, which leaves a ring of metal visible around it.
    s.Body(P::Ellipse({175, 168}, 23, 6.5), P::MetalDark());
    s.Tint(P::Ellipse({175, 169}, 19, 4.8));

    // Trigger button on top of the body's left.
    s.Body(P::Rect(96, 190, 16, 26, 5), P::Ink());
    s.Body(P::Rect(98, 192, 4, 22, 2), P::Light(0.3));

    const QPainterPath grip = P::Rect(108, 404, 40, 72, 14);
    s.Body(grip, P::Ink());
    s.CylinderShade(grip, 0.16, 0.2);
    QPainterPath hose;
    // The hose begins inside the grip, which ends at y 476, so no gap shows between them.
    hose.moveTo(128, 470);
    hose.cubicTo(128, 496, 160, 492, 176, 500);
    s.Body(Stroke(hose, 10), QColor(0x55, 0x5F, 0x70));
    return s;
}

IconScene PaintToolIcons::Spray() {
    // A spray-paint can in the paint's colour, white label, cap, nozzle and a puff of mist.
    IconScene s(QColor(0xFF, 0x5C, 0x4D));
    // Left and right sides of the can. The label bars are inset equally from both, by 18 and by 30
    // units, and so stay centred on x 128.
    const double l = 72, r = 184;
    QPainterPath shoulder;
    shoulder.moveTo(l + 12, 210);
    shoulder.cubicTo(l + 14, 184, 100, 170, 128, 170);
    shoulder.cubicTo(156, 170, r - 14, 184, r - 12, 210);
    shoulder.closeSubpath();
    s.Body(shoulder, P::MetalAcross(l, r));

    const QPainterPath cap = P::Rect(94, 112, 68, 66, 12);
    s.Tint(cap);
    s.Shade(P::Rect(94, 164, 68, 14, 6), P::Dark(0.15));
    s.CylinderShade(cap, 0.3, 0.14);
    s.Body(P::Rect(114, 92, 28, 24, 5), P::Plastic());
    s.Body(P::Ellipse({116, 102}, 3.5, 3.5), P::Ink());

    const QPainterPath can = P::Rect(l, 204, r - l, 276, 16);
    s.Tint(can);
    s.Body(P::Rect(l, 272, r - l, 120), P::Plastic());
    s.Tint(P::Rect(l + 18, 312, r - l - 36, 14, 7));
    s.Tint(P::Rect(l + 30, 334, r - l - 60, 14, 7));
    s.Shade(can.intersected(P::Rect(l, 204, r - l, 8)), P::Dark(0.18));
    s.Body(P::Rect(l, 466, r - l, 14, 6), P::MetalAcross(l, r));
    // Added after the paint, label and base ring so that one shading covers them all and they read
    // as a single round body.
    s.CylinderShade(can, 0.3, 0.14);

    QRadialGradient mist(QPointF(66, 96), 44);
    mist.setColorAt(0.0, QColor(255, 255, 255, 190));
    mist.setColorAt(1.0, QColor(255, 255, 255, 0));
    s.Tint(P::Ellipse({66, 96}, 46, 40), mist);
    // The fixed seed puts the droplets in the same places on every run. Angle and distance are
    // drawn into separate locals because the evaluation order of function arguments is
    // unspecified.
    Rng rng(0x5A7);
    for (int i = 0; i < 16; ++i) {
        // Angles from 2.3 to 4.0 radians lie around pi, so the droplets fan out to the left of the
        // nozzle. At angle pi and distance 56 a droplet lands at x 52.
        const double a = rng.Uniform(2.3, 4.0);
        const double d = rng.Uniform(16, 56);
        s.Tint(P::Ellipse({108 + d * std::cos(a), 100 + d * std::sin(a)}, 2.6, 2.6));
    }
    return s;
}

IconScene PaintToolIcons::Bucket() {
    // A tin pail brimming with paint that runs down its side, wire handle raised.
    IconScene s(QColor(0x3D, 0x8B, 0xFF));
    QPainterPath handle;
    handle.moveTo(58, 262);
    // The curve rises only three quarters of the way to its control points, so the top of the wire
    // is at y 178, not 150. The pail and the two dark pivots added later cover its ends.
    handle.cubicTo(58, 150, 198, 150, 198, 262);
    s.Body(Stroke(handle, 8), P::MetalDark());

    QPainterPath pail;
    pail.moveTo(50, 262);
    pail.lineTo(206, 262);
    pail.lineTo(186, 466);
    pail.quadTo(184, 478, 172, 478);
    pail.lineTo(84, 478);
    pail.quadTo(72, 478, 70, 466);
    pail.closeSubpath();
    s.Body(pail, P::MetalAcross(50, 206));
    // The bands are wider than the pail and are clipped to its slanting sides.
    s.Body(pail.intersected(P::Rect(40, 330, 180, 8)), P::Dark(0.1));
    s.Body(pail.intersected(P::Rect(40, 420, 180, 8)), P::Dark(0.1));
    s.Body(P::Ellipse({128, 262}, 80, 17), P::MetalDark());
    s.Body(P::Ellipse({56, 262}, 7, 7), P::Ink());
    s.Body(P::Ellipse({200, 262}, 7, 7), P::Ink());

    // Paint filling the pail and running over its front lip.
    QPainterPath paint = P::Ellipse({128, 262}, 73, 13);
    // Uniting the pool and its runs gives one outline, so their overlaps are filled once and show
    // no inner edges.
    for (const QPainterPath& part : {P::Ellipse({128, 266}, 74, 12), P::Rect(78, 262, 22, 50, 11),
                                     P::Rect(118, 262, 26, 76, 13), P::Rect(160, 262, 18, 36, 9)}) {
        paint = paint.united(part);
    }
    s.Tint(paint);
    s.Tint(P::Ellipse({89, 320}, 6, 6));
    // Subtracting the same ellipse moved up by 4 leaves a crescent along the front edge, from y
    // 271 to 275 at the centre.
    s.Shade(P::Ellipse({128, 262}, 73, 13).subtracted(P::Ellipse({128, 258}, 73, 13)), P::Dark(0.15));
    s.Shade(P::Ellipse({106, 258}, 24, 3.5), P::Light(0.5));
    s.Shade(P::Rect(124, 284, 5, 30, 2.5), P::Light(0.35));
    return s;
}

IconScene PaintToolIcons::Splatter() {
    // A glass jar of paint with a splash crown jumping out of it and drops flying.
    IconScene s(QColor(0xF0, 0x3E, 0x8C));
    // The crown: a splash bowl over the jar's mouth with cone-shaped spikes thrown up and out,
    // each ending in a bead.
    QPainterPath crown;
    crown.moveTo(84, 340);
    crown.cubicTo(78, 318, 70, 306, 62, 296);
    crown.quadTo(128, 318, 194, 296);
    crown.cubicTo(186, 306, 178, 318, 172, 340);
    crown.closeSubpath();
    // The tips spread from x 58 to 198 but the bases only from 84 to 172, so the outer spikes lean
    // outwards while the middle one stands upright and highest.
    const struct {
        double x, y, beadRadius, baseX;
    } spikes[] = {
        {58, 258, 9, 84}, {92, 220, 10, 106}, {128, 184, 12, 128}, {164, 220, 10, 150}, {198, 258, 9, 172}};
    for (const auto& spike : spikes) {
        // The tip is narrower than its bead: radius 12 gives a tip 13.2 units wide under a bead of
        // 24.
        const double half = spike.beadRadius * 0.55;
        QPainterPath cone;
        cone.moveTo(spike.baseX - 20, 326);
        // The control point is straight below the tip's edge, so the side sweeps in from the wide
        // base and then rises vertically into the bead.
        cone.quadTo(spike.x - half, (326 + spike.y) / 2 + 8, spike.x - half, spike.y);
        cone.lineTo(spike.x + half, spike.y);
        cone.quadTo(spike.x + half, (326 + spike.y) / 2 + 8, spike.baseX + 20, 326);
        cone.closeSubpath();
        crown = crown.united(cone).united(P::Ellipse({spike.x, spike.y}, spike.beadRadius, spike.beadRadius));
    }
    s.Tint(crown);
    s.Tint(P::Ellipse({44, 220}, 6, 6));
    s.Tint(P::Ellipse({88, 170}, 7, 7));
    s.Tint(P::Ellipse({132, 142}, 8, 8));
    s.Tint(P::Ellipse({180, 172}, 6.5, 6.5));
    s.Tint(P::Ellipse({214, 224}, 5.5, 5.5));
    s.Tint(P::Ellipse({64, 130}, 4, 4));
    s.Tint(P::Ellipse({168, 110}, 5, 5));
    s.Tint(P::Ellipse({116, 96}, 3.5, 3.5));
    s.Tint(P::Ellipse({204, 136}, 3.5, 3.5));
    s.Shade(P::Ellipse({128, 181}, 3.5, 3.5), P::Light(0.6));
    s.Shade(P::Ellipse({129, 139}, 2.5, 2.5), P::Light(0.6));

    // The jar and its collar come after the splash so that they cover the crown's lower edge at y
    // 340. The paint inside is inset by 6 units at the sides and bottom, which leaves a margin of
    // glass.
    const QPainterPath jar = P::Rect(80, 334, 96, 144, 18);
    s.Body(jar, QColor(0xE3, 0xF1, 0xFA));
    s.Tint(P::Rect(86, 372, 84, 100, 14));
    s.Tint(P::Ellipse({128, 372}, 42, 6));
    s.Shade(P::Rect(92, 380, 10, 80, 5), P::Light(0.45));
    s.Body(P::Rect(76, 322, 104, 20, 7), P::MetalAcross(76, 180));
    s.CylinderShade(jar, 0.0, 0.1);
    return s;
}
