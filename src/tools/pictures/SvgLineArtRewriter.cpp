/*
 * Repaints the shapes of an SVG in black, white or nothing, so that it becomes line art. Rewrite
 * parses the bytes into a tree, RewriteTree runs a Rewriter over it, and the tree is written back
 * to bytes. The Rewriter first normalises the tree: stylesheets are folded into style attributes,
 * uses expanded and unwanted nodes removed. Then a recursive walk carries inherited paint and the
 * accumulated transform down to the shapes, where fill and stroke are decided anew. The order of
 * these passes matters, as later ones rely on the tree that earlier ones leave behind.
 */
#include "SvgLineArtRewriter.h"

#include "SvgTransform.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

using Node = XmlTree::Node;

// Properties that decide how a shape is painted; they are computed per shape and written
// back explicitly, so they are stripped everywhere else.
const QSet<QString>& PaintProperties() {
    static const QSet<QString> names{
        QStringLiteral("fill"),
        QStringLiteral("fill-opacity"),
        QStringLiteral("stroke"),
        QStringLiteral("stroke-opacity"),
        QStringLiteral("stroke-width"),
        QStringLiteral("opacity"),
        QStringLiteral("stroke-dasharray"),
        QStringLiteral("stroke-dashoffset"),
        QStringLiteral("filter"),
        QStringLiteral("mask"),
        QStringLiteral("color"),
        QStringLiteral("enable-background"),
        QStringLiteral("mix-blend-mode"),
    };
    return names;
}

bool IsShape(const QString& name) {
    static const QSet<QString> shapes{QStringLiteral("path"),   QStringLiteral("rect"),
                                      QStringLiteral("circle"), QStringLiteral("ellipse"),
                                      QStringLiteral("line"),   QStringLiteral("polyline"),
                                      QStringLiteral("polygon")};
    return shapes.contains(name);
}

// Visit descends into these elements alone. A shape below anything else, such as defs or a clip
// path, is neither numbered nor repainted.
bool IsContainer(const QString& name) {
    static const QSet<QString> containers{QStringLiteral("svg"), QStringLiteral("g"), QStringLiteral("a"),
                                          QStringLiteral("switch")};
    return containers.contains(name);
}

// Elements that never contribute lines to a colouring page.
bool IsDropped(const Node& node) {
    // The list includes style, so ApplyStylesheets has to run before anything is dropped.
    static const QSet<QString> dropped{
        QStringLiteral("metadata"), QStringLiteral("title"), QStringLiteral("desc"),
        QStringLiteral("script"),   QStringLiteral("style"), QStringLiteral("text"),
        QStringLiteral("flowRoot"), QStringLiteral("image"), QStringLiteral("foreignObject"),
        QStringLiteral("filter"),   QStringLiteral("mask")};
    if (node.isText) {
        return false;
    }
    return dropped.contains(node.name) || node.name.startsWith(QLatin1String("sodipodi:")) ||
           node.name.startsWith(QLatin1String("inkscape:"));
}

// Splits at the first colon, so a value may contain further colons. An entry without a name or
// without a colon is skipped, and a repeated name keeps its last value. For example "fill: red
// !important; fill: blue" gives fill = blue.
std::map<QString, QString> ParseDeclarations(const QString& text) {
    std::map<QString, QString> result;
    for (const QString& declaration : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            continue;
        }
        QString value = declaration.mid(colon + 1).trimmed();
        value.remove(QStringLiteral("!important"));
        result[declaration.left(colon).trimmed()] = value.trimmed();
    }
    return result;
}

// The map is sorted by name, so the same declarations give the same text whatever order they were
// read in.
QString JoinDeclarations(const std::map<QString, QString>& declarations) {
    QStringList parts;
    for (const auto& [key, value] : declarations) {
        parts << key + QLatin1Char(':') + value;
    }
    return parts.join(QLatin1Char(';'));
}

// Returns the id a local reference points to, with xlink:href taking precedence over href. A
// reference that does not start with '#' gives an empty string, which CollectIds never stores as a
// key, so looking it up finds nothing.
QString Href(const Node& node) {
    QString href = node.Attribute(QStringLiteral("xlink:href"));
    if (href.isEmpty()) {
        href = node.Attribute(QStringLiteral("href"));
    }
    return href.startsWith(QLatin1Char('#')) ? href.mid(1) : QString();
}

// Maps ids to nodes, and the first node in document order wins when an id is repeated. The
// pointers are raw, so the map must be collected again after nodes have been replaced or removed.
void CollectIds(Node& node, QHash<QString, Node*>& ids) {
    if (node.isText) {
        return;
    }
    const QString id = node.Attribute(QStringLiteral("id"));
    if (!id.isEmpty() && !ids.contains(id)) {
        ids.insert(id, &node);
    }
    for (auto& child : node.children) {
        CollectIds(*child, ids);
    }
}

// Used on cloned subtrees. If a copy kept its ids, the next CollectIds could find the copy ahead
// of the original and resolve references to it.
void StripIds(Node& node) {
    if (node.isText) {
        return;
    }
    node.RemoveAttribute(QStringLiteral("id"));
    for (auto& child : node.children) {
        StripIds(*child);
    }
}

// Folds simple stylesheet rules (".a, .b { ... }", "path { ... }", "#id { ... }") into the
// style attributes, weaker than what the element already says, so that the stylesheet can
// be dropped and each element's paint is visible to the rewrite.
void ApplyStylesheets(Node& root) {
    struct Rule {
        QString selector;
        QString declarations;
    };
    std::vector<Rule> rules;
    const std::function<void(Node&)> collect = [&](Node& node) {
        if (node.isText) {
            return;
        }
        if (node.name == QLatin1String("style")) {
            QString css;
            for (const auto& child : node.children) {
                if (child->isText) {
                    css += child->text;
                }
            }
            // Comments go first, since one containing braces or a comma would confuse the rule and
            // selector splitting below.
            static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                                     QRegularExpression::DotMatchesEverythingOption);
            css.remove(comments);
            static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
            auto it = rule.globalMatch(css);
            while (it.hasNext()) {
                const auto match = it.next();
                // A selector list becomes one rule per selector: ".a, .b { fill: red }" is stored
                // as two rules with the same declarations.
                for (const QString& selector :
                     match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    rules.push_back({selector.trimmed(), match.captured(2)});
                }
            }
        }
        for (auto& child : node.children) {
            collect(*child);
        }
    };
    collect(root);
    if (rules.empty()) {
        return;
    }
    const std::function<void(Node&)> apply = [&](Node& node) {
        if (node.isText) {
            return;
        }
        const QStringList classes =
            node.Attribute(QStringLiteral("class")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::map<QString, QString> merged;
        for (const Rule& rule : rules) {
            // The whole selector has to be a single class, id or element name. Something like "g
            // path" equals none of these and therefore has no effect.
            const bool matches =
                (rule.selector.startsWith(QLatin1Char('.')) && classes.contains(rule.selector.mid(1))) ||
                (rule.selector.startsWith(QLatin1Char('#')) &&
                 node.Attribute(QStringLiteral("id")) == rule.selector.mid(1)) ||
                rule.selector == node.name;
            if (matches) {
                // Rules are merged in sheet order, so a later match replaces an earlier value for
                // the same property.
                for (const auto& [key, value] : ParseDeclarations(rule.declarations)) {
                    merged[key] = value;
                }
            }
        }
        if (!merged.empty()) {
            // The element's own style is laid over last and so beats the rules. Presentation
            // attributes are not merged here; they lose to the new style later, in Inherit.
            for (const auto& [key, value] : ParseDeclarations(node.Attribute(QStringLiteral("style")))) {
                merged[key] = value;
            }
            node.SetAttribute(QStringLiteral("style"), JoinDeclarations(merged));
        }
        for (auto& child : node.children) {
            apply(*child);
        }
    };
    apply(root);
}

// Replaces every <use> by a group holding a copy of what it references, so that inherited
// paint and the accumulated transform of each drawn shape are known where it is drawn.
// Each round first builds all replacements from the intact tree, then swaps them in, so no
// reference ever points into a replaced subtree; uses that reference their own ancestors
// (which would grow without end) are dropped.
void ExpandUses(Node& root) {
    // Attributes that place or identify the use itself. They are turned into the group's transform
    // or left out, while the others, such as fill or class, move to the group so that the copy
    // inherits them.
    static const QSet<QString> geometry{QStringLiteral("x"),          QStringLiteral("y"),
                                        QStringLiteral("width"),      QStringLiteral("height"),
                                        QStringLiteral("xlink:href"), QStringLiteral("href"),
                                        QStringLiteral("transform"),  QStringLiteral("id")};
    // A copy can bring in further uses, which the next round expands. A use of a group that itself
    // holds a use takes two rounds, and a third finds nothing and returns. The limit bounds the
    // work on deep nesting.
    for (int round = 0; round < 8; ++round) {
        QHash<QString, Node*> ids;
        CollectIds(root, ids);
        // Holds the address of the child slot together with its new group. The addresses stay
        // valid because no children vector of the tree is changed until the walk is over.
        std::vector<std::pair<std::unique_ptr<Node>*, std::unique_ptr<Node>>> replacements;
        std::vector<const Node*> ancestors;
        const std::function<void(Node&)> visit = [&](Node& node) {
            ancestors.push_back(&node);
            for (auto& child : node.children) {
                if (child->isText) {
                    continue;
                }
                if (child->name != QLatin1String("use")) {
                    visit(*child);
                    continue;
                }
                // A missing or non-local target gives null, and the use then becomes an empty
                // group.
                const Node* target = ids.value(Href(*child), nullptr);
                const bool cyclic = target == child.get() ||
                                    std::find(ancestors.begin(), ancestors.end(), target) != ancestors.end();
                auto group = std::make_unique<Node>();
                group->name = QStringLiteral("g");
                for (const auto& [key, value] : child->attributes) {
                    if (!geometry.contains(key)) {
                        group->attributes.emplace_back(key, value);
                    }
                }
                const double x = child->Attribute(QStringLiteral("x")).toDouble();
                const double y = child->Attribute(QStringLiteral("y")).toDouble();
                QString transform = child->Attribute(QStringLiteral("transform"));
                if (x != 0.0 || y != 0.0) {
                    // The offset goes after the use's own transform, so it is applied to the
                    // content first. With transform "scale(2)" and x = 5, the result is "scale(2)
                    // translate(5,0)", which moves the content by 10 outer units.
                    transform += QStringLiteral(" translate(%1,%2)").arg(x).arg(y);
                }
                if (!transform.trimmed().isEmpty()) {
                    group->SetAttribute(QStringLiteral("transform"), transform.trimmed());
                }
                if (target && !cyclic) {
                    auto copy = target->Clone();
                    StripIds(*copy);
                    // Visit does not enter a symbol, so the copy is renamed to a group to have its
                    // shapes drawn.
                    if (copy->name == QLatin1String("symbol")) {
                        copy->name = QStringLiteral("g");
                        copy->RemoveAttribute(QStringLiteral("viewBox"));
                    }
                    group->children.push_back(std::move(copy));
                }
                replacements.emplace_back(&child, std::move(group));
            }
            ancestors.pop_back();
        };
        visit(root);
        if (replacements.empty()) {
            return;
        }
        for (auto& [slot, group] : replacements) {
            *slot = std::move(group);
        }
    }
}

void DropUnwanted(Node& node) {
    // Tests the children and not the node itself, so the root is never removed. Whole subtrees go
    // at once, and the recursion below covers what is left.
    std::erase_if(node.children, [](const std::unique_ptr<Node>& child) { return IsDropped(*child); });
    std::erase_if(node.attributes, [](const auto& attribute) {
        return attribute.first.startsWith(QLatin1String("sodipodi:")) ||
               attribute.first.startsWith(QLatin1String("inkscape:")) ||
               attribute.first == QLatin1String("filter") || attribute.first == QLatin1String("mask");
    });
    for (auto& child : node.children) {
        if (!child->isText) {
            DropUnwanted(*child);
        }
    }
}

// A paint starts as none, so text that ResolvePaint cannot read leaves the shape unpainted.
struct Paint {
    bool none = true;
    QColor colour; // alpha folded in from the colour itself
};

// Handles rgb() and rgba() here and leaves names and hex notation to QColor. Channels may be plain
// or percentages: "rgb(50%,0%,0%)" gives red 0.5 and "rgb(51,0,0)" gives 0.2. Values out of range
// are clamped, and unreadable text gives nullopt.
std::optional<QColor> ParseColour(QString text) {
    text = text.trimmed();
    static const QRegularExpression rgb(QStringLiteral("^rgba?\\(\\s*([\\d.]+)(%?)\\s*,\\s*([\\d.]+)(%?)\\s*,"
                                                       "\\s*([\\d.]+)(%?)\\s*(?:,\\s*([\\d.]+)\\s*)?\\)$"));
    const auto match = rgb.match(text);
    if (match.hasMatch()) {
        // The regular expression captures a number and its optional percent sign as a pair, so the
        // channels sit at groups 1, 3 and 5 and the alpha at 7.
        const auto channel = [&](int index) {
            const double value = match.captured(index).toDouble();
            return std::clamp(match.captured(index + 1).isEmpty() ? value / 255.0 : value / 100.0, 0.0, 1.0);
        };
        const double alpha =
            match.captured(7).isEmpty() ? 1.0 : std::clamp(match.captured(7).toDouble(), 0.0, 1.0);
        return QColor::fromRgbF(float(channel(1)), float(channel(3)), float(channel(5)), float(alpha));
    }
    const QColor colour = QColor::fromString(text);
    if (colour.isValid()) {
        return colour;
    }
    return std::nullopt;
}

// Weighs the channels by how bright they look: pure yellow gives 0.2126 + 0.7152 = 0.9278, pure
// blue only 0.0722. Used to tell pale highlight strokes from real lines.
double Luminance(const QColor& colour) {
    return 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
}

// A measure of the colour at the given opacity laid over white paper.
double OverWhite(double measure, const QColor& colour, double opacity) {
    // White measures 1, so blending reduces to this formula. Black (measure 0) at opacity 0.5
    // gives 1 - 0.5 * 1 = 0.5, and at opacity 0 it gives 1, the paper itself.
    const double alpha = std::clamp(colour.alphaF() * opacity, 0.0, 1.0);
    return 1.0 - alpha * (1.0 - measure);
}

// The strongest channel decides, so a saturated colour counts as bright: pure red gives 1.0 here
// although its luminance is low. This keeps strongly coloured fills from being taken for black
// ink.
double Brightness(const QColor& colour) {
    return std::max({colour.redF(), colour.greenF(), colour.blueF()});
}

// Performs one rewrite of one tree. It refers to the tree and the options without owning them, so
// both must outlive it, and its shape counter makes an instance good for a single Run.
class Rewriter {
public:
    Rewriter(XmlTree& xml, const SvgLineArtRewriter::Options& opts) : tree(xml), options(opts) {}

    void Run() {
        Node& root = *tree.Root();
        // Comes first because the next steps take away what rules match on: copies made for uses
        // lose their ids, and style elements are dropped. Copies made afterwards carry the folded
        // style with them.
        ApplyStylesheets(root);
        ExpandUses(root);
        DropUnwanted(root);
        // Collected after the tree has been reshaped, so that the pointers used for gradient
        // lookups refer to nodes still in it.
        CollectIds(root, ids);
        if (options.viewBox) {
            const QRectF box = *options.viewBox;
            // Ten significant digits keep the box precise. The default of six would turn 1234.5678
            // into 1234.57.
            root.SetAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                             .arg(box.x(), 0, 'g', 10)
                                                             .arg(box.y(), 0, 'g', 10)
                                                             .arg(box.width(), 0, 'g', 10)
                                                             .arg(box.height(), 0, 'g', 10));
            root.SetAttribute(QStringLiteral("width"), QString::number(options.outputSize));
            root.SetAttribute(QStringLiteral("height"), QString::number(options.outputSize));
            root.RemoveAttribute(QStringLiteral("preserveAspectRatio"));
        }
        Context context;
        Visit(root, context, QTransform());
    }

private:
    // The paint state handed from parent to child by value, so changes made for one element do not
    // reach its siblings. The defaults are SVG's initial values: black fill, no stroke, width 1.
    struct Context {
        QString fill = QStringLiteral("black");
        double fillOpacity = 1.0;
        QString stroke = QStringLiteral("none");
        double strokeOpacity = 1.0;
        double strokeWidth = 1.0;
        QString colour = QStringLiteral("black");
        double opacity = 1.0; // product of group opacities above
        bool hidden = false;
    };

    // Accepts a number or a percentage, so "50%" gives 0.5, and clamps to 0 to 1. The fallback
    // applies to unreadable or empty text.
    static double ParseOpacity(const QString& text, double fallback) {
        bool ok = false;
        double value = text.trimmed().toDouble(&ok);
        if (!ok && text.trimmed().endsWith(QLatin1Char('%'))) {
            value = text.trimmed().chopped(1).toDouble(&ok) / 100.0;
        }
        return ok ? std::clamp(value, 0.0, 1.0) : fallback;
    }

    // Reads the leading number and does not convert the unit, so "2.5px" gives 2.5. Text that does
    // not start with a number gives the fallback.
    static double ParseLength(const QString& text, double fallback) {
        static const QRegularExpression number(QStringLiteral("^\\s*([-+]?[\\d.]+(?:[eE][-+]?\\d+)?)"));
        const auto match = number.match(text);
        return match.hasMatch() ? match.captured(1).toDouble() : fallback;
    }

    // Averages a gradient's stops (following its template chain) into one colour.
    std::optional<QColor> GradientColour(const QString& id, int depth = 0) const {
        // The depth limit ends template chains that refer back to themselves.
        const Node* gradient = ids.value(id, nullptr);
        if (!gradient || depth > 8) {
            return std::nullopt;
        }
        double r = 0, g = 0, b = 0, a = 0;
        int count = 0;
        for (const auto& child : gradient->children) {
            if (child->isText || child->LocalName() != QLatin1String("stop")) {
                continue;
            }
            auto style = ParseDeclarations(child->Attribute(QStringLiteral("style")));
            QString colourText = style.count(QStringLiteral("stop-color"))
                                     ? style[QStringLiteral("stop-color")]
                                     : child->Attribute(QStringLiteral("stop-color"));
            QString opacityText = style.count(QStringLiteral("stop-opacity"))
                                      ? style[QStringLiteral("stop-opacity")]
                                      : child->Attribute(QStringLiteral("stop-opacity"));
            // A stop without a readable colour counts as black, which is also SVG's initial stop
            // colour.
            const QColor colour = ParseColour(colourText.isEmpty() ? QStringLiteral("black") : colourText)
                                      .value_or(QColor(Qt::black));
            const double opacity = ParseOpacity(opacityText, 1.0) * colour.alphaF();
            r += colour.redF();
            g += colour.greenF();
            b += colour.blueF();
            a += opacity;
            ++count;
        }
        // Without stops of its own a gradient takes those of the one it references. With no
        // reference either there is no colour, and ResolvePaint goes on to its fallback.
        if (count == 0) {
            const QString parent = Href(*gradient);
            return parent.isEmpty() ? std::nullopt : GradientColour(parent, depth + 1);
        }
        // A plain mean that ignores the stops' offsets: an opaque black and an opaque white stop
        // give mid grey wherever they lie.
        return QColor::fromRgbF(float(r / count), float(g / count), float(b / count), float(a / count));
    }

    // Turns paint text into one flat colour. Empty text, "none", "transparent" and unreadable
    // colours give no paint, while a gradient is reduced to its average.
    Paint ResolvePaint(const QString& text, const QString& currentColour) const {
        QString value = text.trimmed();
        if (value == QLatin1String("currentColor")) {
            value = currentColour;
        }
        Paint paint;
        if (value.isEmpty() || value == QLatin1String("none") || value == QLatin1String("transparent")) {
            return paint;
        }
        if (value.startsWith(QLatin1String("url("))) {
            static const QRegularExpression url(
                QStringLiteral("^url\\(\\s*[\"']?#([^)\"']+)[\"']?\\s*\\)\\s*(.*)$"));
            const auto match = url.match(value);
            if (match.hasMatch()) {
                if (const auto colour = GradientColour(match.captured(1))) {
                    paint.none = false;
                    paint.colour = *colour;
                    return paint;
                }
                // A pattern, or a missing reference with a fallback colour after it.
                if (!match.captured(2).isEmpty()) {
                    return ResolvePaint(match.captured(2), currentColour);
                }
                // Without a usable colour the paint still counts as present and as white. The
                // shape can then be outlined or filled white, but is not taken for ink.
                paint.none = false;
                paint.colour = QColor(Qt::white);
            }
            return paint;
        }
        if (const auto colour = ParseColour(value)) {
            paint.none = false;
            paint.colour = *colour;
        }
        return paint;
    }

    // Reads the element's own paint properties (style wins over attributes) into the
    // context its children inherit, then removes them from the element.
    Context Inherit(Node& node, const Context& parent, std::map<QString, QString>& remainingStyle) const {
        Context context = parent;
        std::map<QString, QString> properties;
        for (const auto& [key, value] : node.attributes) {
            if (PaintProperties().contains(key) || key == QLatin1String("display") ||
                key == QLatin1String("visibility")) {
                properties[key] = value;
            }
        }
        // Read after the attributes, so a style declaration overwrites the attribute of the same
        // name. What is not paint goes to remainingStyle, which Visit writes back.
        for (const auto& [key, value] : ParseDeclarations(node.Attribute(QStringLiteral("style")))) {
            if (PaintProperties().contains(key)) {
                properties[key] = value;
            } else {
                remainingStyle[key] = value;
                // These two stay in the style and also feed the hidden flag, so a hidden element
                // remains hidden in the output.
                if (key == QLatin1String("display") || key == QLatin1String("visibility")) {
                    properties[key] = value;
                }
            }
        }
        const auto take = [&](const char* key, auto apply) {
            const auto it = properties.find(QLatin1String(key));
            // An explicit "inherit" needs no action, because the context already starts as a copy
            // of the parent's.
            if (it != properties.end() && it->second.trimmed() != QLatin1String("inherit")) {
                apply(it->second);
            }
        };
        take("color", [&](const QString& v) { context.colour = v; });
        // Fill and stroke are kept as text and resolved at the shape, where currentColor takes the
        // colour in force there.
        take("fill", [&](const QString& v) { context.fill = v; });
        take("fill-opacity", [&](const QString& v) { context.fillOpacity = ParseOpacity(v, 1.0); });
        take("stroke", [&](const QString& v) { context.stroke = v; });
        take("stroke-opacity", [&](const QString& v) { context.strokeOpacity = ParseOpacity(v, 1.0); });
        take("stroke-width", [&](const QString& v) { context.strokeWidth = ParseLength(v, 1.0); });
        // Multiplied rather than replaced, since group opacity accumulates: 0.5 inside 0.5 leaves
        // 0.25.
        take("opacity", [&](const QString& v) { context.opacity *= ParseOpacity(v, 1.0); });
        take("display", [&](const QString& v) {
            context.hidden = context.hidden || v.trimmed() == QLatin1String("none");
        });
        take("visibility", [&](const QString& v) {
            context.hidden = context.hidden || v.trimmed() == QLatin1String("hidden");
        });
        std::erase_if(node.attributes,
                      [](const auto& attribute) { return PaintProperties().contains(attribute.first); });
        return context;
    }

    // Returns whether the shape is drawn at all (has a visible fill or a line).
    bool RewriteShape(Node& node, int number, const Context& context, const QTransform& ctm,
                      std::map<QString, QString>& style) const {
        // The context already includes the shape's own properties, because Visit calls Inherit
        // before this.
        const Paint fill = ResolvePaint(context.fill, context.colour);
        const Paint stroke = ResolvePaint(context.stroke, context.colour);
        const double fillOpacity = context.fillOpacity * context.opacity;
        const double strokeOpacity = context.strokeOpacity * context.opacity;
        // Nearly transparent paint is treated as absent. A colour alpha of 0.5 with a combined
        // opacity of 0.08 gives 0.04, which is below the limit for a fill. Strokes need more than
        // 0.2.
        const bool fillVisible = !fill.none && fill.colour.alphaF() * fillOpacity > 0.05;
        const bool fillIsInk = fillVisible && OverWhite(Brightness(fill.colour), fill.colour, fillOpacity) <
                                                  SvgLineArtRewriter::kInkBrightness;
        const bool strokeVisible =
            !stroke.none && stroke.colour.alphaF() * strokeOpacity > 0.2 && context.strokeWidth > 0.0;
        // A visible but very light stroke is a highlight and not a line. It gets no line here,
        // though Outline mode still draws one around the shape.
        const bool strokeIsLine =
            strokeVisible && OverWhite(Luminance(stroke.colour), stroke.colour, strokeOpacity) <=
                                 SvgLineArtRewriter::kHighlightLuminance;

        QString newFill = QStringLiteral("none");
        // Ink is tested first, so dark fills stay solid black whatever the light fill option says.
        // Other visible fills become white, covering what was drawn before them, or disappear.
        if (fillIsInk) {
            newFill = QStringLiteral("#000000");
        } else if (fillVisible && options.lightFill == SvgLineArtRewriter::LightFill::White) {
            newFill = QStringLiteral("#ffffff");
        }

        // Stroke widths are in the shape's local units; this converts output pixels to them.
        const double scale = SvgTransform::MinScale(ctm) * options.pixelsPerUserUnit;
        // With a transform scale of 2 and 4 pixels per user unit the scale is 8, so one output
        // pixel is 0.125 local units. A transform that collapses to nothing gives 0 instead of
        // dividing by zero, and the pixel minimums then have no effect.
        const double pixelsToLocal = scale > 1e-12 ? 1.0 / scale : 0.0;
        const auto size = options.shapeSizes.find(number);
        // Raises the minimum width for shapes whose size is known, in proportion to that size but
        // not beyond the preferred width. With plain 2 and preferred 6, a feature value of 4 gives
        // 4, a value of 10 gives 6 and a value of 1 stays at 2.
        const auto floorPx = [&](double plain) {
            if (size == options.shapeSizes.end()) {
                return plain;
            }
            const double feature =
                size->second * options.pixelsPerUserUnit * SvgLineArtRewriter::kFeatureStrokeShare;
            return std::max(plain, std::min(options.preferredStrokePx, feature));
        };
        double width = 0.0;
        if (strokeIsLine) {
            // Thin lines are widened to the minimum, and wider ones keep their own width.
            width = std::max(context.strokeWidth, floorPx(options.minStrokePx) * pixelsToLocal);
        }
        // Outline mode also draws around shapes that had just a fill, so colour areas keep an edge
        // once their colour is gone.
        if (options.mode == SvgLineArtRewriter::Mode::Outline && (fillVisible || strokeVisible)) {
            width = std::max(width, floorPx(options.outlineStrokePx) * pixelsToLocal);
        }
        // Written as attributes, which a style declaration would override. That works because
        // Inherit kept the paint properties out of the remaining style.
        node.SetAttribute(QStringLiteral("fill"), newFill);
        if (width > 0.0) {
            node.SetAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
            node.SetAttribute(QStringLiteral("stroke-width"), QString::number(width, 'g', 6));
            if (!style.count(QStringLiteral("stroke-linejoin"))) {
                node.SetAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
            }
        } else {
            node.SetAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        }
        // False means the shape stays in the tree but paints nothing, and Visit then gives it no
        // shape id.
        return width > 0.0 || newFill != QLatin1String("none");
    }

    void Visit(Node& node, const Context& parent, const QTransform& parentCtm) {
        std::map<QString, QString> style;
        const Context context = Inherit(node, parent, style);
        // QTransform applies the left factor first, so a point passes through the element's own
        // transform and then through those of its ancestors.
        const QTransform ctm = SvgTransform::Parse(node.Attribute(QStringLiteral("transform"))) * parentCtm;
        if (style.empty()) {
            node.RemoveAttribute(QStringLiteral("style"));
        } else {
            node.SetAttribute(QStringLiteral("style"), JoinDeclarations(style));
        }
        if (IsShape(node.name)) {
            // Counts shapes in document order, including hidden and dropped ones. Leaving some out
            // therefore does not shift the numbers of the rest, and droppedShapes and shapeSizes
            // keep their meaning between runs on the same input.
            const int number = shapeCount++;
            if (options.droppedShapes.count(number)) {
                // Marked for now, because the parent is still looping over the vector that owns
                // this node. The parent erases it after the loop.
                dropped.insert(&node);
            } else if (!context.hidden && RewriteShape(node, number, context, ctm, style) &&
                       options.tagShapes) {
                // Replaces an id the shape already had. The gradient lookup is unaffected, since
                // its map was filled before the walk.
                node.SetAttribute(QStringLiteral("id"), SvgLineArtRewriter::ShapeId(number));
            }
            return;
        }
        if (!IsContainer(node.name)) {
            return; // defs, clip paths, gradients, markers: not drawn as they stand
        }
        for (auto& child : node.children) {
            if (!child->isText) {
                Visit(*child, context, ctm);
            }
        }
        if (!dropped.empty()) {
            std::erase_if(node.children,
                          [&](const std::unique_ptr<Node>& child) { return dropped.count(child.get()); });
        }
    }

    XmlTree& tree;
    const SvgLineArtRewriter::Options& options;
    QHash<QString, Node*> ids;
    int shapeCount = 0;
    std::set<const Node*> dropped;
};

} // namespace

void SvgLineArtRewriter::RewriteTree(XmlTree& tree, const Options& options) {
    // A tree without a root is left as it is, as Run dereferences the root unchecked.
    if (tree.Root()) {
        Rewriter(tree, options).Run();
    }
}

std::optional<QByteArray> SvgLineArtRewriter::Rewrite(const QByteArray& svg, const Options& options,
                                                      QString* error) {
    XmlTree tree;
    // A parse failure ends the call with nullopt before anything is rewritten. The error pointer
    // is used by the parser alone, since the rewriting itself reports no failures.
    if (!tree.Parse(svg, error)) {
        return std::nullopt;
    }
    RewriteTree(tree, options);
    return tree.Write();
}
