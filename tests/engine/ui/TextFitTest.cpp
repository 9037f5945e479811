// How captions fit their boxes: smaller first, then two lines of about equal width, never
// cut; wrapped titles leave no word alone on a line.

#include "support/UiTestSupport.h"

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

#include <QFontMetricsF>

using namespace tintora;
using namespace tintora::test;

namespace {

// The floor is three quarters of the wanted size: a caption asked for at 40 may shrink to 30
// before other ways to fit are tried.
TextFit::Request Caption(const char* text, QSizeF box, float size = 40.f, bool wrap = false) {
    TextFit::Request r;
    r.text = QString::fromUtf8(text);
    r.box = box;
    r.fontSize = size;
    r.minFontSize = size * 0.75f;
    r.wrap = wrap;
    return r;
}

// Measures in the theme's font at the size the fit has chosen, so the widths of its lines can be
// compared with each other.
qreal Width(const QString& line, float size) {
    return QFontMetricsF(Theme::Default().Font(size, 1.f)).horizontalAdvance(line);
}

} // namespace

TEST_F(UiTest, CaptionsShrinkToTheirFloorThenTakeTwoBalancedLines) {
    struct Case {
        const char* what;
        TextFit::Request request;
        int lines;
        // Compared in both directions: false demands that the text did shrink, not merely that it
        // may.
        bool atFullSize;
        // False demands a size below the floor, the last resort.
        bool atLeastFloor;
    };
    // The order of preference shows in the Spanish caption: in a box 110 high it takes two lines
    // at full size, but at a height of 50 two lines don't fit, so it stays on one and goes under
    // the floor of 30. The single long word has nowhere to break, so the same height of 110
    // doesn't help it.
    const Case cases[] = {
        {"a short caption stays as it is", Caption("Done", {300, 60}), 1, true, true},
        {"a little too long: smaller, one line", Caption("Pot de peinture", {250, 60}), 1, false, true},
        {"far too long for one line: two", Caption("Guardar en la galería", {260, 110}), 2, true, true},
        {"no room for two lines: shrinks under the floor", Caption("Guardar en la galería", {260, 50}), 1,
         false, false},
        {"one long word: shrinks under the floor", Caption("Einstellungen", {150, 110}), 1, false, false},
        {"a wrapped paragraph keeps its size",
         Caption("Pick a colour from the palette", {300, 200}, 40.f, true), 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextFit::Result r = TextFit::Fit(c.request);
        // Holds for the cases under the floor too: shrinking goes on until the text fits, and
        // nothing is cut.
        EXPECT_TRUE(r.fits);
        EXPECT_LE(r.size.width(), c.request.box.width() + 0.5);
        EXPECT_LE(r.size.height(), c.request.box.height() + 0.5);
        EXPECT_EQ(r.lines, c.lines) << r.text.toStdString();
        // The chosen breaks are written into the text as newlines, one fewer than there are lines.
        EXPECT_EQ(r.text.count('\n'), c.lines - 1);
        EXPECT_EQ(r.fontSize == c.request.fontSize, c.atFullSize) << r.fontSize;
        EXPECT_EQ(r.fontSize >= c.request.minFontSize, c.atLeastFloor) << r.fontSize;
        // A break takes the place of a space, so turning newlines back into spaces must give the
        // text that was asked for.
        EXPECT_EQ(QString(r.text).replace('\n', ' '), c.request.text) << "no word lost or added";
    }
}

TEST_F(UiTest, TwoLineCaptionsAreBalancedAndKeepPunctuationWithItsWord) {
    // Greedy filling would leave "love?" alone on the second line.
    const TextFit::Result title =
        TextFit::Fit(Caption("Which palettes do you love?", {560, 120}, 44.f, true));
    ASSERT_EQ(title.lines, 2) << title.text.toStdString();
    const QStringList lines = title.text.split('\n');
    // One space on the line means at least two words.
    EXPECT_GE(lines[1].count(' '), 1)
        << "the second line holds more than one word: " << title.text.toStdString();
    // Breaks fall between words, so equal widths can't be expected; the lines may differ by less
    // than the width of one longer word.
    EXPECT_LT(std::abs(Width(lines[0], title.fontSize) - Width(lines[1], title.fontSize)),
              Width(QStringLiteral("palettes"), title.fontSize));

    // French sets a space before "?": the break never falls there.
    for (const char* text : {"Quels dessins aimez-vous colorier ?", "Comment vous décririez-vous ?"}) {
        // No wrapping is asked for here, so a second line comes from splitting a caption that is
        // too long, not from filling a paragraph.
        const TextFit::Result r = TextFit::Fit(Caption(text, {330, 110}, 40.f));
        // A break at the space before the mark would show up as a newline directly followed by
        // "?".
        EXPECT_FALSE(r.text.contains(QStringLiteral("\n?"))) << r.text.toStdString();
        EXPECT_TRUE(r.fits) << text;
    }
}

TEST_F(UiTest, LabelsAndButtonsDrawTheirCaptionsInsideTheirBoxes) {
    UICanvas canvas;
    // 450 / 1080 and 800 / 1920 are both about 0.417 pixels per unit, so a box of 300 x 120 units
    // is 125 x 50 pixels.
    canvas.resize(450, 800);
    auto* label = new TextLabel(&canvas); // owned by the canvas
    RectTransform::Place(*label, AnchoredRect::Fixed({0.5f, 0.5f}, {300.f, 120.f}));
    label->SetFontSize(60.f);
    label->SetText(QStringLiteral("A rather long caption"));
    auto* button = new RoundButton(&canvas); // owned by the canvas
    RectTransform::Place(*button, AnchoredRect::Fixed({0.5f, 0.2f}, {300.f, 120.f}));
    button->SetCaption(QStringLiteral("Concluído agora"), 52.f);
    const QRectF labelBox = label->rect();
    // Measured with the font, alignment and text the label reports as drawn, not with those that
    // were set, so the check covers the result of the fitting. Half a pixel of slack allows for
    // rounding.
    const QRectF drawn =
        QFontMetricsF(label->DrawnFont()).boundingRect(labelBox, label->Alignment(), label->DrawnText());
    EXPECT_TRUE(labelBox.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn));
    const QRectF captionBox = button->CaptionRect();
    const QRectF caption =
        QFontMetricsF(button->CaptionFont())
            .boundingRect(captionBox, button->CaptionAlignment(), button->FittedCaption().text);
    EXPECT_TRUE(captionBox.adjusted(-0.5, -0.5, 0.5, 0.5).contains(caption));
    // Closes the chain: the caption lies within its box and the box within the button.
    EXPECT_TRUE(QRectF(button->rect()).contains(captionBox));
}

TEST_F(UiTest, AnIconAndItsCaptionSitCentredInAWideButton) {
    UICanvas canvas;
    canvas.resize(450, 800);
    auto* button = new RoundButton(&canvas); // owned by the canvas
    RectTransform::Place(*button, AnchoredRect::Fixed({0.5f, 0.5f}, {760.f, 150.f}));
    // A blank texture will do, because the test looks at the icon's rectangle and not at its
    // pixels.
    button->SetIconSprite(Sprite::Create(Texture2D::Create(8, 8), Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 100.f));
    button->SetCaption(QStringLiteral("Continue"), 52.f);
    const QRectF icon = button->IconRect();
    // The end of the text comes from its fitted width, since the caption's rectangle may reach
    // further right than the text does.
    const qreal textRight = button->CaptionRect().left() + button->FittedCaption().size.width();
    // Icon and text are centred as one group: the middle between the icon's left and the text's
    // right must meet the button's middle, about 158 of its 317 pixels.
    EXPECT_NEAR((icon.left() + textRight) / 2.0, button->width() / 2.0, 1.5) << "the group is centred";
    EXPECT_GT(button->CaptionRect().left(), icon.right()) << "the caption follows the icon";
}
