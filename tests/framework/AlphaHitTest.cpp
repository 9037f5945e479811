/*
 * Checks that a press on a see-through pixel of an image goes to the widget beneath it, and that a
 * threshold of 0 turns this off. Two overlapping widgets count their presses, while an
 * EnableAlphaTestThreshold component on a separate GameObject sets the image's threshold.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "framework/EnableAlphaTestThreshold.h"
#include "support/UiTestSupport.h"

#include <QMouseEvent>

using namespace tintora;

namespace {
// Counts the presses it receives.
struct PressCounter : QWidget {
    using QWidget::QWidget;
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};
// Counts only the presses the image keeps; one passed on to the widget beneath never gets to this
// handler.
struct CountingImage : FillImage {
    using FillImage::FillImage;
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Sends the press straight to `w` instead of looking up the widget under the point, so a press
// counted elsewhere was handed on by `w`.
void PressAt(QWidget& w, QPoint p) {
    const QPointF global = w.mapToGlobal(QPointF(p));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &press);
}
} // namespace

class AlphaHit : public test::UiTest {};

TEST_F(AlphaHit, TouchesOnTransparentPixelsReachTheWidgetBeneath) {
    QWidget window;
    window.resize(200, 100);
    auto* below = new PressCounter(&window);
    below->setGeometry(0, 0, 200, 100);
    // Created after `below`, so it is stacked on top of it.
    auto* image = new CountingImage(&window);
    image->setGeometry(0, 0, 200, 100);
    // Left half see-through, right half opaque.
    auto tex = Texture2D::Create(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            tex->SetPixel32(x, y, Color32(255, 255, 255, x < 2 ? 0 : 255));
    image->SetSprite(Sprite::Create(tex, {0, 0, 4, 2}, {0.5f, 0.5f}, 100.f));
    window.show();

    auto holder = GameObject::Create("image");
    auto alpha = holder->AddComponent<EnableAlphaTestThreshold>();
    // Must be set before the first frame, when Start passes the threshold to this image.
    alpha->image = image;
    ctx.Loop().StepFrames(1); // Start applies the default threshold of one half
    EXPECT_FLOAT_EQ(image->AlphaHitThreshold(), 0.5f);

    // Each of the four texture columns covers 50 pixels, so x = 40 falls in a transparent one and
    // x = 160 in an opaque one.
    PressAt(*image, {40, 50});
    PressAt(*image, {160, 50});
    EXPECT_EQ(below->presses, 1);
    EXPECT_EQ(image->presses, 1);

    alpha->SetThreshold(0.f); // applied at once: the whole rectangle takes touches
    PressAt(*image, {40, 50});
    EXPECT_EQ(image->presses, 2);
    EXPECT_EQ(below->presses, 1);
}
