/*
 * Composes tutorial images with QPainter, at a fixed canvas size, from a coloured picture, palette
 * swatches, icons and hand-drawn marks. ColouredPicture renders an outline, flood-fills its closed
 * areas and lays the outline back on top; the three page functions place that result on a white
 * page and add their marks in painting order, later shapes covering earlier ones. Nothing is
 * cached here: each call loads, fills and paints again, so callers should keep the image they get.
 */
#include "screens/onboarding/TutorialArt.h"

#include "base/ColorPackList.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/ui/IconView.h"
#include "engine/ui/QtColor.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>
#include <vector>

namespace tintora {

namespace {

// Collects the colours of the pack named "Pastel", skipping null packs and swatches. The result
// always holds at least one colour, since the fixed list below steps in when the pack list, the
// pack or its swatches are missing.
std::vector<QColor> PaletteColours() {
    std::vector<QColor> out;
    if (const auto palettes = ColorPackList::I()) {
        for (const auto& pack : palettes->colorPacks) {
            if (!pack || pack->name != "Pastel")
                continue;
            for (const auto& swatch : pack->colors) {
                if (swatch)
                    out.push_back(ToQColor(swatch->color));
            }
        }
    }
    if (out.empty())
        out = {QColor("#F9A8C0"), QColor("#FFD98A"), QColor("#A8D8F9"), QColor("#B9E4B4"), QColor("#CDB8F5")};
    return out;
}

// Fills the closed regions of `outline` (alpha <= 127 is open) in scan order with the
// colours in turn, skipping the open area around the drawing and specks; stops after
// `fraction` of the regions found. Plain 4-connected fill: a few hundred pixels a side.
QImage FillRegions(const QImage& outline, const std::vector<QColor>& colours, float fraction) {
    const int w = outline.width();
    const int h = outline.height();
    QImage fills(w, h, QImage::Format_ARGB32_Premultiplied);
    fills.fill(Qt::white);
    // One entry per pixel, row by row: 0 means not reached yet, otherwise the region's index plus
    // one. The cast comes first so that the product is computed in size_t.
    std::vector<int> label(static_cast<std::size_t>(w) * h, 0);
    auto open = [&](int x, int y) { return qAlpha(outline.pixel(x, y)) <= 127; };
    struct Region {
        std::vector<int> pixels;
        bool touchesEdge = false;
    };
    std::vector<Region> regions;
    std::vector<int> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int start = y * w + x;
            if (label[static_cast<std::size_t>(start)] || !open(x, y))
                continue;
            Region region;
            // The start pixel is labelled before the fill begins, and neighbours as they are
            // pushed, so a pixel enters the stack only once. Labelling on popping instead would
            // let several neighbours push the same pixel and count it more than once in the
            // region's size.
            label[static_cast<std::size_t>(start)] = static_cast<int>(regions.size()) + 1;
            stack.assign(1, start);
            while (!stack.empty()) {
                const int p = stack.back();
                stack.pop_back();
                region.pixels.push_back(p);
                // Turns the flat index back into a column and a row: with w = 430, index 1000 is
                // column 140 of row 2.
                const int px = p % w;
                const int py = p / w;
                // A region that reaches the border is taken as the background around the drawing
                // and is left white. A wholly transparent outline forms one such region, so
                // nothing gets coloured.
                if (px == 0 || py == 0 || px == w - 1 || py == h - 1)
                    region.touchesEdge = true;
                const int nx[4] = {px - 1, px + 1, px, px};
                const int ny[4] = {py, py, py - 1, py + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                        continue;
                    const int q = ny[k] * w + nx[k];
                    if (!label[static_cast<std::size_t>(q)] && open(nx[k], ny[k])) {
                        label[static_cast<std::size_t>(q)] = label[static_cast<std::size_t>(start)];
                        stack.push_back(q);
                    }
                }
            }
            regions.push_back(std::move(region));
        }
    }
    // The speck limit grows with the image area, so a picture keeps roughly the same fillable
    // regions at different sizes: 92 pixels at a side of 430, 500 at a side of 1000.
    const std::size_t minimum = static_cast<std::size_t>(w) * h / 2000;
    // These pointers refer to elements of `regions`, which must not grow or shrink from here on.
    std::vector<const Region*> fillable;
    for (const Region& r : regions) {
        if (!r.touchesEdge && r.pixels.size() >= minimum)
            fillable.push_back(&r);
    }
    // Rounds to the nearest whole region: 12 regions at 0.6 give 7.2, plus 0.5 is 7.7, cut to 7.
    // The loop also stops at the end of the list, so a fraction above 1 colours them all.
    const std::size_t count = static_cast<std::size_t>(fraction * static_cast<float>(fillable.size()) + 0.5f);
    for (std::size_t i = 0; i < count && i < fillable.size() && !colours.empty(); ++i) {
        const QRgb c = colours[i % colours.size()].rgba();
        for (int p : fillable[i]->pixels)
            fills.setPixel(p % w, p / w, c);
    }
    return fills;
}

// Renders the sprite into a square of `side` pixels. When the sprite cannot be loaded the square
// stays transparent, which the fill can still work with.
QImage Outline(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (const auto sprite = ResourceLoader::LoadSprite(TutorialArt::Picture)) {
        const QImage rendered = SpritePainter::Render(*sprite, QSize(side, side));
        QPainter p(&image);
        p.drawImage(QRectF(0, 0, side, side), rendered);
    }
    return image;
}

// A transparent picture of the tutorial's size, drawn by `paint` with smoothing on.
QImage Draw(const std::function<void(QPainter&)>& paint) {
    QImage image(TutorialArt::Width, TutorialArt::Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
    return image;
}

// The white page the picture lies on, with a soft shadow.
void Canvas(QPainter& p, const QRectF& area) {
    p.setPen(Qt::NoPen);
    // Paints the widest layer first and the page last. The alphas run 10, 20, 30 towards the page
    // and overlap, so the shadow darkens inwards; it reaches further down (15 units at i = 3) than
    // up (6).
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(31, 29, 43, 10 * (4 - i)));
        p.drawRoundedRect(area.adjusted(-i * 3, -i * 2, i * 3, i * 5), 36 + i * 3, 36 + i * 3);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(area, 36, 36);
}

// A round app button with an icon: white with a shadow, or the accent when `filled`.
void ToolButton(QPainter& p, QPointF centre, qreal d, const char* icon, bool filled) {
    const Theme& t = Theme::Default();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(31, 29, 43, 28));
    p.drawEllipse(centre + QPointF(0, 5), d / 2, d / 2);
    p.setBrush(filled ? ToQColor(t.accent) : QColor(Qt::white));
    p.drawEllipse(centre, d / 2, d / 2);
    if (const auto sprite = IconView::LoadIcon(icon)) {
        // The icon takes 46 % of the disc, cut to whole pixels: 55 for a diameter of 120. Without
        // the icon the plain disc remains.
        const int s = static_cast<int>(d * 0.46);
        QImage glyph = SpritePainter::Render(*sprite, QSize(s, s));
        SpritePainter::Tint(glyph, filled ? t.onAccent : t.textPrimary, TintMode::Replace);
        p.drawImage(QPointF(centre.x() - s / 2.0, centre.y() - s / 2.0), glyph);
    }
}

// A fingertip: a translucent disc with a ring, where a touch lands.
void Fingertip(QPainter& p, QPointF at, qreal r) {
    const Theme& t = Theme::Default();
    QColor ring = ToQColor(t.accent);
    QColor fill = ring;
    fill.setAlpha(70);
    p.setBrush(fill);
    p.setPen(QPen(ring, r * 0.16));
    p.drawEllipse(at, r, r);
    p.setBrush(ring);
    p.setPen(Qt::NoPen);
    p.drawEllipse(at, r * 0.35, r * 0.35);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
    const Theme& t = Theme::Default();
    QPen pen(ToQColor(t.accent), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(from, to);
    // Starts at the tip and runs back along the shaft, so the two barbs, made by turning it 35
    // degrees either way, meet at `to`. The end points must differ, or the line has no direction
    // to turn.
    QLineF back(to, from);
    back.setLength(30);
    QLineF left = back;
    left.setAngle(back.angle() + 35);
    QLineF right = back;
    right.setAngle(back.angle() - 35);
    p.drawLine(left);
    p.drawLine(right);
}

// The picture on its page in the upper part, `fraction` of its regions coloured.
const QRectF PicturePage(150, 10, 540, 470);
void PictureOnPage(QPainter& p, float fraction) {
    Canvas(p, PicturePage);
    // On the page of 470 units this leaves a margin of 20 above and 20 below the picture.
    const int side = 430;
    p.drawImage(QPointF(PicturePage.center().x() - side / 2.0, PicturePage.top() + 20),
                TutorialArt::ColouredPicture(side, fraction));
}

} // namespace

QImage TutorialArt::ColouredPicture(int side, float fraction) {
    const QImage outline = Outline(side);
    // The fill leaves the pixels of the lines white, so the outline has to be drawn over it
    // afterwards to cover them.
    QImage out = FillRegions(outline, PaletteColours(), fraction);
    QPainter p(&out);
    p.drawImage(0, 0, outline);
    return out;
}

QImage TutorialArt::Paint() {
    return Draw([](QPainter& p) {
        const Theme& t = Theme::Default();
        PictureOnPage(p, 0.6f);
        Fingertip(p, QPointF(PicturePage.center().x() + 95, PicturePage.top() + 160), 34);

        // The palette strip, the chosen swatch lifted and ringed.
        const std::vector<QColor> colours = PaletteColours();
        // At most seven swatches are shown, and fewer are still centred: seven take 7 * 72 + 6 *
        // 22 = 636 units and start at x = 102, the five fallback colours take 448 and start at
        // 196.
        const int shown = static_cast<int>(std::min<std::size_t>(colours.size(), 7));
        const qreal d = 72;
        const qreal gap = 22;
        const qreal x0 = (Width - (shown * d + (shown - 1) * gap)) / 2.0;
        const qreal y = 560;
        for (int i = 0; i < shown; ++i) {
            const QPointF c(x0 + d / 2 + i * (d + gap), i == 1 ? y - 10 : y);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(31, 29, 43, 24));
            p.drawEllipse(c + QPointF(0, 4), d / 2, d / 2);
            p.setBrush(colours[static_cast<std::size_t>(i)]);
            p.drawEllipse(c, d / 2, d / 2);
            // The ring reaches 49.5 units from the centre, pen included, while the neighbouring
            // discs begin more than 58 away, so it stays clear of them.
            if (i == 1) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(ToQColor(t.accent), 7));
                p.drawEllipse(c, d / 2 + 10, d / 2 + 10);
            }
        }
        if (const auto brush = ResourceLoader::LoadSprite("Brushes/Icons/Brush_big")) {
            const QImage icon = SpritePainter::Render(*brush, QSize(110, 220));
            // The icon is drawn around the origin, offset by half its size, so that it turns about
            // its own middle at (730, 250). The restore puts the coordinates back for later
            // drawing.
            p.save();
            p.translate(730, 250);
            p.rotate(28);
            p.drawImage(QPointF(-55, -110), icon);
            p.restore();
        }
    });
}

QImage TutorialArt::Zoom() {
    return Draw([](QPainter& p) {
        const QRectF page(120, 20, 600, 580);
        Canvas(p, page);
        // A close-up: the picture drawn more than twice as large, clipped to the page.
        const int side = 1000;
        const QImage picture = ColouredPicture(side, 0.6f);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(page, 36, 36);
        p.setClipPath(clip);
        // Places the picture's corner at (-130, -140), so its 1000 pixels cover the whole page and
        // the page shows the part from (250, 160) to (850, 740).
        p.drawImage(QPointF(page.center().x() - side * 0.55, page.center().y() - side * 0.45), picture);
        // Drops the clip before the marks are drawn; otherwise the button on the page's corner
        // would be cut off at the edge.
        p.restore();
        const QPointF c = page.center();
        Fingertip(p, c + QPointF(-120, 110), 40);
        Fingertip(p, c + QPointF(120, -110), 40);
        // Each arrow begins just outside its fingertip and points away from the centre, which
        // makes the pair read as fingers spreading.
        Arrow(p, c + QPointF(-150, 140), c + QPointF(-250, 240));
        Arrow(p, c + QPointF(150, -140), c + QPointF(250, -240));
        ToolButton(p, QPointF(page.right() - 10, page.bottom() - 10), 110, "zoom_in", true);
    });
}

QImage TutorialArt::Undo() {
    return Draw([](QPainter& p) {
        // A fraction of 1 colours every region that passes the edge and size tests.
        PictureOnPage(p, 1.f);
        const qreal y = 565;
        ToolButton(p, QPointF(Width / 2.0 - 170, y), 120, "undo", false);
        ToolButton(p, QPointF(Width / 2.0, y), 120, "redo", false);
        ToolButton(p, QPointF(Width / 2.0 + 170, y), 120, "check", true);
    });
}

} // namespace tintora
