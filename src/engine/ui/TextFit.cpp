#include "engine/ui/TextFit.h"

#include "engine/ui/Theme.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace tintora {

namespace {

// The pieces of one hard line that a break may fall between. A space before closing
// punctuation or after an opening guillemet binds its neighbours.
std::vector<QString> Pieces(const QString& line) {
    static const QString closing = QStringLiteral("?!:;»%");
    std::vector<QString> out;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool binds =
            !out.empty() && (closing.contains(word.front()) || out.back().endsWith(QChar(0x00AB)));
        if (binds)
            out.back() += QLatin1Char(' ') + word;
        else
            out.push_back(word);
    }
    if (out.empty())
        out.push_back(QString());
    return out;
}

struct Paragraphs {
    std::vector<std::vector<QString>> lines; // pieces of each hard line
};

// Greedy filling of `width`: as many pieces on each line as it holds, at least one.
QStringList Wrap(const Paragraphs& text, const QFontMetricsF& metrics, qreal width, qreal* widest) {
    QStringList out;
    qreal most = 0.0;
    for (const auto& pieces : text.lines) {
        QString line;
        for (const QString& piece : pieces) {
            const QString longer = line.isEmpty() ? piece : line + QLatin1Char(' ') + piece;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                most = std::max(most, metrics.horizontalAdvance(line));
                out << line;
                line = piece;
            } else {
                line = longer;
            }
        }
        most = std::max(most, metrics.horizontalAdvance(line));
        out << line;
    }
    if (widest)
        *widest = most;
    return out;
}

// Font sizes from `from` down to `to`, the last one exactly `to`.
std::vector<float> Sizes(float from, float to) {
    std::vector<float> out;
    const float step = std::max(0.5f, from * 0.03f);
    for (float s = from; s > to + 0.01f; s -= step)
        out.push_back(s);
    out.push_back(to);
    return out;
}

} // namespace

int TextFit::DrawFlags(Qt::Alignment alignment) {
    return static_cast<int>(alignment);
}

TextFit::Result TextFit::Fit(const Request& r) {
    Result result{r.text, r.fontSize, {}, 1, false};
    if (r.text.isEmpty() || r.box.width() <= 0.0 || r.box.height() <= 0.0 || r.fontSize <= 0.f)
        return result;

    Paragraphs text;
    for (const QString& line : r.text.split(QLatin1Char('\n')))
        text.lines.push_back(Pieces(line));
    const int hardLines = static_cast<int>(text.lines.size());
    const float floor = r.minFontSize > 0.f ? std::min(r.minFontSize, r.fontSize) : r.fontSize * DefaultFloor;
    const QRectF box(QPointF(0, 0), r.box);
    const int flags = DrawFlags(r.alignment);

    // The text laid out at `size` on at most `maxLines` lines, when that fits the box.
    auto at = [&](float size, int maxLines, bool balance) -> std::optional<Result> {
        const QFontMetricsF metrics(Theme::Default().Font(size, r.pixelsPerUnit, r.weight));
        qreal widest = 0.0;
        QStringList lines = Wrap(text, metrics, box.width(), &widest);
        const int count = static_cast<int>(lines.size());
        if (count > maxLines)
            return std::nullopt;
        if (balance && count > hardLines && count <= 3) {
            // The narrowest width that still takes the same number of lines.
            qreal lo = 0.0;
            qreal hi = box.width();
            for (int i = 0; i < 14; ++i) {
                const qreal mid = (lo + hi) / 2.0;
                qreal w = 0.0;
                if (Wrap(text, metrics, mid, &w).size() == count && w <= mid)
                    hi = mid;
                else
                    lo = mid;
            }
            lines = Wrap(text, metrics, hi, &widest);
        }
        const QString joined = lines.join(QLatin1Char('\n'));
        const QSizeF needed = metrics.boundingRect(box, flags, joined).size();
        if (needed.width() > box.width() + 0.5 || needed.height() > box.height() + 0.5)
            return std::nullopt;
        return Result{joined, size, needed, count, true};
    };

    const int unlimited = std::numeric_limits<int>::max();
    struct Phase {
        float from, to;
        int maxLines;
    };
    std::vector<Phase> phases;
    if (r.wrap) {
        phases = {{r.fontSize, floor, unlimited}, {floor, floor * LastResort, unlimited}};
    } else {
        phases = {{r.fontSize, floor, hardLines},
                  {r.fontSize, floor, hardLines + 1},
                  {floor, floor * LastResort, hardLines + 1}};
    }
    for (const Phase& phase : phases) {
        for (float size : Sizes(phase.from, phase.to)) {
            if (auto fitted = at(size, phase.maxLines, true))
                return *fitted;
        }
    }
    // Nothing fits: the smallest size, as it comes (the caller's box is too small).
    const float smallest = floor * LastResort;
    const QFontMetricsF metrics(Theme::Default().Font(smallest, r.pixelsPerUnit, r.weight));
    const QStringList lines = Wrap(text, metrics, r.wrap || hardLines > 1 ? box.width() : 1e9, nullptr);
    result.text = lines.join(QLatin1Char('\n'));
    result.fontSize = smallest;
    result.lines = static_cast<int>(lines.size());
    result.size = metrics.boundingRect(box, flags, result.text).size();
    return result;
}

} // namespace tintora
