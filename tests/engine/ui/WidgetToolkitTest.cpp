/*
 * Exercises the UI widgets one behaviour at a time: fill clips, tweens, text bound to translation
 * terms, button presses, icons and picture downscaling. The tests that need geometry place a
 * control on a 540 x 960 pixel canvas, where one pixel spans two canvas units, so sizes given to
 * Place are twice the pixel sizes checked later. Animations are stepped by hand through
 * ctx.Loop(), which lets a test read a value halfway through. The localization tests install their
 * own table first, because bound widgets take their text from the installed one.
 */
#include "support/UiTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/MemoryLocalization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/SpritePainter.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetTweens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

using namespace tintora;
using tintora::test::UiTest;

// Each case gives one point the clip must contain and one it must not. The meaning of `origin`
// depends on the method: 0 is left for horizontal but bottom for vertical and radial, and radial
// uses 2 for the top. With 0.3 from the right of a 100 pixel area the filled part is x from 70 to
// 100, so 80 is inside and 60 outside.
TEST(FillImageClip, FillsFromTheOriginByTheAmount) {
    const QRectF area(0, 0, 100, 100); // pixels, y down
    using M = FillImage::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        QPointF inside, outside;
    };
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, 0.3f, {20, 50}, {40, 50}},
        {"horizontal from the right", M::Horizontal, 1, true, 0.3f, {80, 50}, {60, 50}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.25f, {50, 90}, {50, 60}},
        {"vertical from the top", M::Vertical, 1, true, 0.25f, {50, 10}, {50, 40}},
        {"radial from the top, clockwise: the top-right quarter",
         M::Radial360,
         2,
         true,
         0.25f,
         {75, 25},
         {25, 25}},
        {"radial from the top, anticlockwise: the top-left quarter",
         M::Radial360,
         2,
         false,
         0.25f,
         {25, 25},
         {75, 25}},
        {"radial from the bottom, three quarters clockwise",
         M::Radial360,
         0,
         true,
         0.75f,
         {25, 25},
         {75, 75}},
    };
    // Three quarters clockwise from the bottom sweeps bottom-left, top-left and top-right, which
    // leaves only the bottom-right quarter, and (75, 75), outside.
    for (const auto& c : cases) {
        const QPainterPath clip = FillImage::FillClip(area, c.method, c.origin, c.clockwise, c.amount);
        EXPECT_TRUE(clip.contains(c.inside)) << c.name;
        EXPECT_FALSE(clip.contains(c.outside)) << c.name;
    }
    // The two ends of the range: an amount of 0 gives an empty path, not a thin sliver, and 1
    // reaches the corner farthest from the origin.
    EXPECT_TRUE(FillImage::FillClip(area, M::Radial360, 0, true, 0.f).isEmpty());
    EXPECT_TRUE(FillImage::FillClip(area, M::Horizontal, 0, true, 1.f).contains(QPointF(99, 99)));
}

TEST_F(UiTest, HalfFilledBarDrawsOnlyItsFilledHalf) {
    UICanvas canvas;
    canvas.resize(540, 960);
    auto* bar = new FillImage(&canvas); // owned by the canvas
    // 200 x 40 units come out as 100 x 20 pixels here, which the size assertion below confirms
    // before any pixel is read.
    RectTransform::Place(*bar, AnchoredRect::Fixed({0.f, 0.f}, {200.f, 40.f}));
    bar->SetColor(Color::Red());
    bar->SetFillMethod(FillImage::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    const QImage img = bar->grab().toImage();
    ASSERT_EQ(img.size(), QSize(100, 20));
    // Half of 100 pixels is 50, so column 25 lies in the filled part and column 75 past it. Alpha
    // 0 there means the rest is left unpainted, not drawn in another colour.
    EXPECT_EQ(img.pixelColor(25, 10), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(75, 10).alpha(), 0);
}

TEST_F(UiTest, WidgetTweensMovePlacementAlphaAndFillAndStopWithTheirWidget) {
    UICanvas canvas;
    canvas.resize(540, 960);
    auto* panel = new FillImage(&canvas); // owned by the canvas
    RectTransform::Place(*panel, AnchoredRect::Fixed({0.5f, 0.5f}, {200.f, 200.f}));
    bool moved = false;
    // Linear easing makes the halfway values plain averages; with a curved ease the checks after
    // the first step would need other numbers.
    WidgetTweens::AnchorPos(*panel, {100.f, -50.f}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] {
        moved = true;
    });
    WidgetTweens::Scale(*panel, 0.5f, 0.5f)->SetEase(Ease::Linear);
    WidgetTweens::Alpha(*panel, 0.f, 0.5f)->SetEase(Ease::Linear);
    WidgetTweens::Fill(*panel, 0.f, 0.5f)->SetEase(Ease::Linear);
    // 0.25 of 0.5 seconds is half the way: the position goes from 0 to 50 of 100, the scale from 1
    // to 0.75 on its way to 0.5, and alpha and fill from 1 to 0.5.
    ctx.Loop().StepSeconds(0.25);
    // This reference belongs to the panel, so it must not be used after the panel is deleted
    // below.
    auto& rt = RectTransform::Of(*panel);
    EXPECT_NEAR(rt.anchoredPosition().x, 50.f, 0.01f);
    EXPECT_NEAR(rt.anchoredPosition().y, -25.f, 0.01f);
    EXPECT_NEAR(rt.scale().x, 0.75f, 0.001f);
    EXPECT_NEAR(CanvasGroup::Of(*panel).Alpha(), 0.5f, 0.001f);
    EXPECT_NEAR(panel->FillAmount(), 0.5f, 0.001f);
    ctx.Loop().StepSeconds(0.25);
    EXPECT_TRUE(moved);
    // The end value is compared exactly, without a tolerance: a finished tween must land on its
    // target.
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{100.f, -50.f}));

    // A widget deleted in mid-tween takes its tweens with it.
    WidgetTweens::AnchorPos(*panel, {0.f, 0.f}, 1.f);
    WidgetTweens::Alpha(*panel, 1.f, 1.f);
    WidgetTweens::Fill(*panel, 1.f, 1.f);
    // Three, not seven: the four finished tweens no longer count as active.
    EXPECT_EQ(ctx.Tweens().ActiveCount(), 3u);
    delete panel;
    EXPECT_EQ(ctx.Tweens().ActiveCount(), 0u);
    // Steps past the end of the one-second tweens, so one that had outlived the panel would run
    // here on a deleted widget.
    ctx.Loop().StepSeconds(1.0);
}

TEST_F(UiTest, LabelsBoundToATermFollowTheLanguage) {
    auto table = std::make_shared<MemoryLocalization>("English");
    table->SetTerm("English", "Cat_Animals", "Animals");
    table->SetTerm("Vietnamese", "Cat_Animals", "Động vật");
    Localization::Install(table);

    TextLabel label;
    label.SetTerm("Cat_Animals");
    EXPECT_EQ(label.Text(), QStringLiteral("Animals"));
    // Nothing is called on the label itself; the switch alone must refresh its text.
    table->SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(label.Text(), QStringLiteral("Động vật"));

    TextLabel missing;
    missing.SetTerm("Cat_Unknown");
    EXPECT_EQ(missing.Text(), QStringLiteral("Cat_Unknown")) << "an untranslated term shows itself";

    // Plain text ends the binding.
    label.SetText(QStringLiteral("Title"));
    table->SetCurrentLanguage("English");
    EXPECT_EQ(label.Text(), QStringLiteral("Title"));

    // Another table installed later still reaches bound labels.
    auto other = std::make_shared<MemoryLocalization>("English");
    other->SetTerm("English", "Cat_Unknown", "Unknown");
    // The second table has the term that the first lacked, so `missing` must go from showing its
    // key to showing the translation without being bound again.
    Localization::Install(other);
    EXPECT_EQ(missing.Text(), QStringLiteral("Unknown"));
}

TEST_F(UiTest, ButtonCaptionsBoundToATermFollowTheLanguageForTheButtonsLife) {
    auto table = std::make_shared<MemoryLocalization>("English");
    table->SetTerm("English", "Game_Done", "Done");
    table->SetTerm("Vietnamese", "Game_Done", "Xong");
    Localization::Install(table);
    // Taken as a baseline after Install, so later differences in the count come from the button
    // alone.
    const std::size_t listeners = Localization::Changed().SubscriberCount();

    // Created without a parent, because the test deletes it itself to check that its subscription
    // ends with it.
    auto* button = new RoundButton;
    button->SetCaptionTerm("Game_Done");
    EXPECT_EQ(button->text(), QStringLiteral("Done"));
    table->SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(button->text(), QStringLiteral("Xong"));
    button->SetCaptionTerm("Game_Done"); // binding again replaces the binding, no second listener
    EXPECT_EQ(Localization::Changed().SubscriberCount(), listeners + 1);

    // A plain caption ends the binding.
    button->SetCaption(QStringLiteral("OK"));
    // "Game_Done" has an English text, so a binding still alive would turn "OK" back into "Done".
    table->SetCurrentLanguage("English");
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
    EXPECT_EQ(Localization::Changed().SubscriberCount(), listeners);

    // A deleted button leaves nothing behind to be called on the next switch.
    button->SetCaptionTerm("Game_Done");
    delete button;
    EXPECT_EQ(Localization::Changed().SubscriberCount(), listeners);
    table->SetCurrentLanguage("Vietnamese");
}

TEST_F(UiTest, RoundButtonShrinksWhilePressedAndClicksOnRelease) {
    UICanvas canvas;
    canvas.resize(540, 960);
    auto* button = new RoundButton(&canvas); // owned by the canvas
    // 144 units make a circle 72 pixels across, with its centre at (36, 36) in the button's own
    // coordinates.
    RectTransform::Place(*button, AnchoredRect::Fixed({0.5f, 0.5f}, {144.f, 144.f}));
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    // `held` is the set of buttons down after the event, hence the left button for a press and
    // none for a release. sendEvent delivers at once, so the click count can be read right after
    // the call.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), button->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(button, &e);
    };
    send(QEvent::MouseButtonPress, {36, 36}, Qt::LeftButton);
    // The press is animated: after 2 frames it has begun, and after 8 in all it is complete. The
    // click does not wait for the way back, which takes up to 8 frames more.
    ctx.Loop().StepFrames(2);
    EXPECT_GT(button->PressAmount(), 0.f);
    ctx.Loop().StepFrames(6);
    EXPECT_FLOAT_EQ(button->PressAmount(), 1.f);
    send(QEvent::MouseButtonRelease, {36, 36}, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    ctx.Loop().StepFrames(8);
    EXPECT_FLOAT_EQ(button->PressAmount(), 0.f);

    // The corners outside the circle are not the button.
    send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {2, 2}, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, IconsComeFromTheResourcesInOneColourAndAMissingOneIsLoggedOnce) {
    QTemporaryDir assets;
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(assets.path() + "/UI/Icons");
    QFile file(assets.path() + "/UI/Icons/dot.svg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><circle cx="8" cy="8" r="6"/></svg>)");
    // Closing flushes the buffered text to disk, so the icon is complete when SetIcon reads it.
    file.close();
    ctx.GetResources().AddRoot(assets.path().toStdString());
    int warnings = 0;
    ctx.Log().OnMessage.Subscribe(
        [&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });

    UICanvas canvas;
    canvas.resize(540, 960);
    auto* icon = new IconView(&canvas); // owned by the canvas
    RectTransform::Place(*icon, AnchoredRect::Fixed({0.5f, 0.5f}, {128.f, 128.f}));
    ASSERT_TRUE(icon->SetIcon("dot"));
    icon->SetColor(Color::Red());
    const QImage img = icon->grab().toImage();
    // 128 units are 64 pixels, so the 16-unit view box is drawn at 4 pixels a unit: a disc of
    // radius 24 around (32, 32). The corner pixel (1, 1) lies outside it and stays transparent.
    EXPECT_EQ(img.pixelColor(32, 32), QColor(Qt::red)) << "the black icon is painted red";
    EXPECT_EQ(img.pixelColor(1, 1).alpha(), 0);

    EXPECT_FALSE(icon->SetIcon("nothing"));
    EXPECT_FALSE(icon->SetIcon("nothing"));
    EXPECT_FALSE(icon->SetIcon("../../etc/passwd"));
    // Three failed calls but two names: the repeated "nothing" adds no second warning, and the
    // path with parent steps adds its own.
    EXPECT_EQ(warnings, 2) << "each missing name once";
}

TEST_F(UiTest, APictureDrawnFarSmallerThanItIsAveragesItsPixels) {
    // One-pixel stripes: sampled, a far smaller copy shows black and white stairs; averaged,
    // an even grey.
    QImage stripes(256, 256, QImage::Format_RGBA8888);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            stripes.setPixelColor(x, y, x % 2 ? Qt::black : Qt::white);
    auto sprite = Sprite::Create(Texture2D::FromQImage(stripes), {0.f, 0.f, 256.f, 256.f}, {0.5f, 0.5f});
    // Going from 256 to 40 pixels puts 6.4 source columns into each result column, about as many
    // white as black, for a mean near 128.
    const QImage small = SpritePainter::Render(*sprite, QSize(40, 40));
    // The stripes are vertical, so one row stands for all of them. The two columns at each edge
    // are left out.
    for (int x = 2; x < 38; ++x) {
        const int grey = small.pixelColor(x, 20).red();
        // 6.4 columns are not a whole number of black and white pairs, so the shares differ a
        // little from column to column; the tolerance of 40 allows for that and still rejects pure
        // black or white.
        EXPECT_NEAR(grey, 128, 40) << "column " << x;
    }
}
