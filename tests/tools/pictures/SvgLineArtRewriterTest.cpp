/*
 * Rewrites small SVG bodies into black line art and checks the resulting elements, bytes or
 * rendered pixels. Document wraps a body in a 100 x 100 page, and Rewritten sends it through the
 * rewriter, parses the result again and lets a test look elements up by id. The cases cover fills,
 * strokes with their minimum widths, outline mode, clean-up, shape numbering and the page frame.
 * One test also renders the result and counts its regions, and the last one checks the transform
 * arithmetic that the width floors need.
 */
#include "SvgLineArtRewriter.h"
#include "LineArtRaster.h"
#include "RegionCounter.h"
#include "SvgTransform.h"
#include "XmlTree.h"

#include <gtest/gtest.h>

#include <QSvgRenderer>
#include <functional>

namespace {

using Options = SvgLineArtRewriter::Options;

// The xlink namespace is declared here because bodies with xlink:href would not be well-formed for
// a namespace-aware parser without it.
QByteArray Document(const QString& body) {
    return (QStringLiteral(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                "viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">") +
            body + QStringLiteral("</svg>"))
        .toUtf8();
}

// Rewrites the body and returns the element with the given id in the result.
class Rewritten {
public:
    // Uses EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow. After a refused rewrite the failure is recorded and output is empty.
    Rewritten(const QString& body, const Options& options = {}) {
        const auto bytes = SvgLineArtRewriter::Rewrite(Document(body), options, nullptr);
        EXPECT_TRUE(bytes.has_value());
        output = bytes.value_or(QByteArray());
        EXPECT_TRUE(tree.Parse(output, nullptr));
    }

    // Visits the whole tree without stopping early, so if an id occurs twice the last node in
    // document order is returned. The pointer belongs to the tree and is valid only as long as
    // this object. Null means that no element has the id, which the clean-up tests rely on.
    const XmlTree::Node* Find(const QString& id) const {
        const XmlTree::Node* found = nullptr;
        // The lambda calls itself for the children, so it needs a named type: an auto variable
        // cannot be used in its own initialiser.
        const std::function<void(const XmlTree::Node&)> visit = [&](const XmlTree::Node& node) {
            if (!node.isText && node.Attribute(QStringLiteral("id")) == id) {
                found = &node;
            }
            for (const auto& child : node.children) {
                visit(*child);
            }
        };
        visit(*tree.Root());
        return found;
    }

    QString Attr(const QString& id, const QString& name) const {
        const XmlTree::Node* node = Find(id);
        EXPECT_NE(node, nullptr) << id.toStdString();
        // A missing element has already failed the test above, and the empty string lets the
        // remaining checks run instead of crashing on null.
        return node ? node->Attribute(name) : QString();
    }

    // The raw bytes are kept beside the tree for checks that search the text, such as the absence
    // of any use element.
    QByteArray output;
    XmlTree tree;
};

struct FillCase {
    const char* name;
    const char* shape;
    const char* fillTransparent; // expected fill with light fills removed
    const char* fillWhite;       // expected fill with light fills made white
};

class FillRewrite : public testing::TestWithParam<FillCase> {};

TEST_P(FillRewrite, LightFillsGoAndDarkFillsBecomeInk) {
    // Left at its defaults, the rewriter takes light fills out, so one set of options stays
    // untouched and only the other asks for white.
    Options transparent;
    Options white;
    white.lightFill = SvgLineArtRewriter::LightFill::White;
    const QString shape = QString::fromUtf8(GetParam().shape);
    EXPECT_EQ(Rewritten(shape, transparent).Attr(QStringLiteral("s"), QStringLiteral("fill")),
              QString::fromUtf8(GetParam().fillTransparent));
    EXPECT_EQ(Rewritten(shape, white).Attr(QStringLiteral("s"), QStringLiteral("fill")),
              QString::fromUtf8(GetParam().fillWhite));
}

// Ink needs a colour that is both dark and close to grey: #222 becomes black, while #990000 and
// #123456 are treated like light fills. Opacity counts as well, since black at 0.2 over white
// looks like #cccccc. A shape without any fill is black by the SVG default, an inline style wins
// over the attribute, and a fill of none stays none even when light fills turn white, so no patch
// appears where nothing was painted.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillRewrite,
    testing::Values(
        FillCase{"White", "<rect id=\"s\" width=\"9\" height=\"9\" fill=\"#ffffff\"/>", "none", "#ffffff"},
        FillCase{"SaturatedDarkRedIsColourNotInk",
                 "<rect id=\"s\" width=\"9\" height=\"9\" fill=\"#990000\"/>", "none", "#ffffff"},
        FillCase{"NearBlackIsInk", "<rect id=\"s\" width=\"9\" height=\"9\" style=\"fill:#222\"/>", "#000000",
                 "#000000"},
        FillCase{"UnpaintedShapeIsBlackByDefault", "<path id=\"s\" d=\"M0 0L9 9\"/>", "#000000", "#000000"},
        FillCase{"FaintBlackShadowIsNotInk",
                 "<rect id=\"s\" width=\"9\" height=\"9\" fill=\"black\" fill-opacity=\"0.2\"/>", "none",
                 "#ffffff"},
        FillCase{"InheritedFromGroup", "<g fill=\"rgb(10%,20%,90%)\"><circle id=\"s\" r=\"4\"/></g>", "none",
                 "#ffffff"},
        FillCase{"StyleBeatsAttribute",
                 "<rect id=\"s\" width=\"9\" height=\"9\" fill=\"#000\" style=\"fill:#ffee00\"/>", "none",
                 "#ffffff"},
        FillCase{"StylesheetClass",
                 "<style>.a{fill:#123456}</style><rect id=\"s\" class=\"a\" width=\"9\" height=\"9\"/>",
                 "none", "#ffffff"},
        FillCase{"DarkGradientIsInk",
                 "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#000\"/>"
                 "<stop offset=\"1\" stop-color=\"#111\"/></linearGradient></defs>"
                 "<rect id=\"s\" width=\"9\" height=\"9\" fill=\"url(#g)\"/>",
                 "#000000", "#000000"},
        FillCase{"NoFill", "<rect id=\"s\" width=\"9\" height=\"9\" fill=\"none\" stroke=\"#000\"/>", "none",
                 "none"}),
    [](const testing::TestParamInfo<FillCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(StrokeRewrite, StrokesTurnBlackAndOpaque) {
    const Rewritten out(
        QStringLiteral("<path id=\"a\" d=\"M0 0L9 9\" fill=\"none\" stroke=\"#c03\" stroke-width=\"9\" "
                       "stroke-opacity=\"0.5\" stroke-dasharray=\"2,2\" opacity=\"0.7\"/>"
                       "<path id=\"b\" d=\"M0 0L9 9\" fill=\"none\" style=\"stroke:#fff\"/>"));
    EXPECT_EQ(out.Attr(QStringLiteral("a"), QStringLiteral("stroke")), QStringLiteral("#000000"));
    EXPECT_EQ(out.Attr(QStringLiteral("a"), QStringLiteral("stroke-width")), QStringLiteral("9"));
    // Left in place, the opacities 0.5 and 0.7 would multiply to 0.35, an alpha of about 89 and
    // too faint to count as a line. The dashes would leave gaps that join the areas on both sides.
    for (const char* gone : {"stroke-opacity", "stroke-dasharray", "opacity"}) {
        EXPECT_FALSE(out.Find(QStringLiteral("a"))->HasAttribute(QString::fromUtf8(gone))) << gone;
    }
    EXPECT_EQ(out.Attr(QStringLiteral("b"), QStringLiteral("stroke")), QStringLiteral("none"))
        << "a white highlight is not a line";
}

TEST(StrokeRewrite, WidthFloorIsInOutputPixelsThroughTransforms) {
    Options options;
    options.minStrokePx = 4.0;
    options.pixelsPerUserUnit = 2.0; // so 4 px = 2 user units at the root
    const Rewritten out(
        QStringLiteral(
            "<path id=\"thin\" d=\"M0 0L9 9\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.1\"/>"
            "<path id=\"thick\" d=\"M0 0L9 9\" fill=\"none\" stroke=\"#000\" stroke-width=\"5\"/>"
            "<g transform=\"scale(0.5)\"><g stroke=\"#000\" stroke-width=\"1\">"
            "<path id=\"scaled\" d=\"M0 0L9 9\" fill=\"none\"/></g></g>"
            "<path id=\"squashed\" transform=\"matrix(4 0 0 0.25 0 0)\" d=\"M0 0L9 9\" fill=\"none\" "
            "stroke=\"#000\" stroke-width=\"1\"/>"),
        options);
    // The floor of 4 px is 2 user units at the root, so 0.1 is raised to 2, while 5 is already
    // wider and stays as it is.
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("thin"), QStringLiteral("stroke-width")).toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("thick"), QStringLiteral("stroke-width")).toDouble(), 5.0);
    // The group halves everything, so 4 local units are needed to draw 2 at the root. Both the
    // stroke and its width are inherited from the inner group.
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("scaled"), QStringLiteral("stroke-width")).toDouble(), 4.0);
    // The matrix stretches x by 4 and squeezes y to a quarter. Dividing 2 units by the smaller
    // scale, 0.25, gives 8.
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("squashed"), QStringLiteral("stroke-width")).toDouble(), 8.0)
        << "the floor holds in the thinnest direction";
}

TEST(StrokeRewrite, PreferredFloorGivesWayToSmallShapes) {
    Options options;
    options.minStrokePx = 4.0;
    options.preferredStrokePx = 12.0;
    // Keys are shape numbers in document order and values are sizes in output pixels. The fourth
    // path, number 3, is left out on purpose to cover a shape of unknown size.
    options.shapeSizes = {{0, 400.0}, {1, 40.0}, {2, 8.0}};
    const QString line = QStringLiteral("d=\"M0 0L9 9\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\"/>");
    const Rewritten out(QStringLiteral("<path id=\"large\" ") + line + QStringLiteral("<path id=\"eye\" ") +
                            line + QStringLiteral("<path id=\"speck\" ") + line +
                            QStringLiteral("<path id=\"unknown\" ") + line,
                        options);
    // The width is an eighth of the shape's size, held between the minimum of 4 and the preferred
    // 12. For 400 px an eighth is 50, cut to 12; for 40 px it is 5; for 8 px it is 1, raised to 4.
    // Without a size only the minimum applies.
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("large"), QStringLiteral("stroke-width")).toDouble(), 12.0);
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("eye"), QStringLiteral("stroke-width")).toDouble(), 5.0)
        << "an eighth of a 40 px shape";
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("speck"), QStringLiteral("stroke-width")).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("unknown"), QStringLiteral("stroke-width")).toDouble(), 4.0);
}

TEST(OutlineMode, EveryVisibleShapeGetsAnOutline) {
    Options options;
    options.mode = SvgLineArtRewriter::Mode::Outline;
    options.outlineStrokePx = 6.0;
    options.pixelsPerUserUnit = 3.0;
    const Rewritten out(QStringLiteral("<rect id=\"filled\" width=\"9\" height=\"9\" fill=\"#3a6\"/>"
                                       "<rect id=\"invisible\" width=\"9\" height=\"9\" fill=\"none\"/>"),
                        options);
    EXPECT_EQ(out.Attr(QStringLiteral("filled"), QStringLiteral("stroke")), QStringLiteral("#000000"));
    // 6 px at 3 px for each user unit makes a width of 2.
    EXPECT_DOUBLE_EQ(out.Attr(QStringLiteral("filled"), QStringLiteral("stroke-width")).toDouble(), 2.0);
    EXPECT_EQ(out.Attr(QStringLiteral("filled"), QStringLiteral("fill")), QStringLiteral("none"));
    // A shape that painted nothing before must not gain a line, or hidden helper shapes would show
    // up in the drawing.
    EXPECT_EQ(out.Attr(QStringLiteral("invisible"), QStringLiteral("stroke")), QStringLiteral("none"));
}

TEST(Cleanup, DropsWhatIsNotLineArtAndExpandsUses) {
    // The last use refers to itself. Expanding it has to end, and it must leave no use element
    // behind.
    const Rewritten out(QStringLiteral(
        "<metadata><x/></metadata><text id=\"t\">Hi</text><image id=\"i\" width=\"5\" height=\"5\"/>"
        "<defs><filter id=\"f\"/><path id=\"shape\" d=\"M0 0L5 5\" stroke=\"#00f\"/></defs>"
        "<g filter=\"url(#f)\" fill=\"none\"><use id=\"u\" xlink:href=\"#shape\" x=\"3\" y=\"4\"/></g>"
        "<use id=\"loop\" xlink:href=\"#loop\"/>"));
    EXPECT_EQ(out.Find(QStringLiteral("t")), nullptr);
    EXPECT_EQ(out.Find(QStringLiteral("i")), nullptr);
    // The filter goes together with the attribute that refers to it, since keeping only the
    // attribute would leave a reference to nothing.
    EXPECT_EQ(out.Find(QStringLiteral("f")), nullptr);
    EXPECT_FALSE(out.output.contains("metadata"));
    EXPECT_FALSE(out.output.contains("<use"));
    EXPECT_FALSE(out.output.contains("filter="));
    // The copy drawn in place of the use: inside a group moved by (3, 4), painted as drawn there.
    EXPECT_TRUE(out.output.contains("translate(3,4)"));
    // Exactly one black stroke shows that the use was expanded once and that the path under defs
    // was not painted black as well.
    EXPECT_EQ(out.output.count("stroke=\"#000000\""), 1) << out.output.toStdString();
}

TEST(Cleanup, ShapesAreNumberedInDocumentOrderToDropOrTag) {
    // Numbers count every shape, drawn or not, with <use> copies where they are drawn.
    Options options;
    // Numbers here are 0 for a, 1 for gone, 2 for unpainted and 3 for the copy drawn by the use.
    // The rectangle under defs gets none, because it is not drawn at that place.
    options.droppedShapes = {1};
    options.tagShapes = true;
    const Rewritten out(
        QStringLiteral("<defs><rect id=\"def\" width=\"2\" height=\"2\" stroke=\"#000\"/></defs>"
                       "<rect id=\"a\" width=\"9\" height=\"9\" stroke=\"#000\"/>"
                       "<g><rect id=\"gone\" width=\"9\" height=\"9\" stroke=\"#000\"/></g>"
                       "<rect id=\"unpainted\" width=\"9\" height=\"9\" fill=\"none\"/>"
                       "<use xlink:href=\"#def\"/>"),
        options);
    EXPECT_NE(out.Find(SvgLineArtRewriter::ShapeId(0)), nullptr);
    EXPECT_EQ(out.Find(QStringLiteral("gone")), nullptr);
    // Dropping shape 1 does not move the later numbers up: the copy below is still 3. Numbers read
    // from tagged shapes can therefore be used to choose the shapes to drop.
    EXPECT_EQ(out.Find(SvgLineArtRewriter::ShapeId(1)), nullptr);
    EXPECT_NE(out.Find(QStringLiteral("unpainted")), nullptr) << "a shape that draws nothing keeps its id";
    EXPECT_NE(out.Find(SvgLineArtRewriter::ShapeId(3)), nullptr) << "the copy a <use> draws";
    EXPECT_NE(out.Find(QStringLiteral("def")), nullptr) << "shapes under <defs> are not drawn there";
}

TEST(RewrittenDocument, RendersAsAnAlphaOutlineWithOpenInside) {
    // A white disc with a blue rim: after the rewrite the inside is transparent, the rim a line.
    const QByteArray original = Document(QStringLiteral(
        "<circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"white\" stroke=\"#00f\" stroke-width=\"0.2\"/>"));
    Options options;
    // Has to match the render below: 100 user units on 200 px are 2 px for each unit. With another
    // value the width floor would not come out at 4 px.
    options.pixelsPerUserUnit = 2.0;
    options.minStrokePx = 4.0;
    const auto rewritten = SvgLineArtRewriter::Rewrite(original, options, nullptr);
    ASSERT_TRUE(rewritten.has_value());
    const auto image = LineArtRaster::RenderSvg(*rewritten, 200);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(qAlpha(image->pixel(100, 100)), 0);
    // The radius of 30 units is 60 px, so the rim passes through y = 100 - 60 = 40. Its 0.4 px
    // stroke is raised to 4 px and covers about y 38 to 42, which makes this pixel fully opaque.
    EXPECT_EQ(qAlpha(image->pixel(100, 40)), 255);
    EXPECT_EQ(qRed(image->pixel(100, 40)), 0);
    // The outside and the disc. A white fill left in the disc would be opaque and count as line
    // here, since only alpha is looked at.
    EXPECT_EQ(RegionCounter::Count(*image), 2);
}

TEST(RewrittenDocument, SquareViewBoxAndPageSizeWhenFramed) {
    Options options;
    // Replaces the 0 0 100 100 box that Document writes. The negative origin checks that the frame
    // may start outside the original page.
    options.viewBox = QRectF(-5, 10, 50, 50);
    options.outputSize = 2048;
    const Rewritten out(QStringLiteral("<rect id=\"r\" width=\"9\" height=\"9\" stroke=\"#000\"/>"), options);
    EXPECT_EQ(out.tree.Root()->Attribute(QStringLiteral("viewBox")), QStringLiteral("-5 10 50 50"));
    EXPECT_EQ(out.tree.Root()->Attribute(QStringLiteral("width")), QStringLiteral("2048"));
    // Qt's own renderer reads the box back, so the attribute is checked as a real reader parses it
    // and not only as text.
    QSvgRenderer renderer(out.output);
    EXPECT_EQ(renderer.viewBoxF(), QRectF(-5, 10, 50, 50));
}

TEST(RewriteInput, MalformedXmlIsRefused) {
    QString error;
    // The g element is never closed. A refusal has to give both an empty result and a message, so
    // callers can report the reason.
    EXPECT_FALSE(SvgLineArtRewriter::Rewrite("<svg><g></svg>", {}, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

TEST(TransformList, ComposesItemsAndMeasuresTheThinnestDirection) {
    const QTransform t = SvgTransform::Parse(QStringLiteral("translate(10,20) scale(2)"));
    // The list applies from right to left: (1, 1) is scaled to (2, 2) first and then moved to (12,
    // 22). The other order would give (22, 42).
    EXPECT_EQ(t.map(QPointF(1, 1)), QPointF(12, 22));
    const QTransform r = SvgTransform::Parse(QStringLiteral("rotate(90 10 10)"));
    // The point lies 10 to the right of the centre (10, 10). As y runs downwards, a quarter turn
    // takes it to 10 below, at (10, 20).
    EXPECT_NEAR(r.map(QPointF(20, 10)).x(), 10.0, 1e-9);
    EXPECT_NEAR(r.map(QPointF(20, 10)).y(), 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(SvgTransform::MinScale(SvgTransform::Parse(QStringLiteral("scale(2,0.5)"))), 0.5);
    // Turning does not change lengths, so only the scale of 3 remains. The tolerance allows for
    // rounding in the sine and cosine.
    EXPECT_NEAR(SvgTransform::MinScale(SvgTransform::Parse(QStringLiteral("rotate(33) scale(3)"))), 3.0,
                1e-9);
    // An unknown name and a matrix with two of its six numbers both count for nothing, and the
    // transform stays the identity.
    EXPECT_TRUE(SvgTransform::Parse(QStringLiteral("bogus(1) matrix(1 2)")).isIdentity());
}

} // namespace
