/*
 * Folds an SVG transform list into one matrix and measures how much a matrix narrows a stroke.
 * Parse takes the items from left to right, builds a local matrix for each and multiplies it into
 * the running total; MinScale works on any finished matrix, whatever it was built from.
 */
#include "SvgTransform.h"

#include <QRegularExpression>
#include <cmath>
#include <numbers>
#include <vector>

QTransform SvgTransform::Parse(const QString& text) {
    static const QRegularExpression item(QStringLiteral("([a-zA-Z]+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression separator(QStringLiteral("[\\s,]+"));
    QTransform total;
    auto it = item.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const QString name = match.captured(1);
        std::vector<double> v;
        for (const QString& part : match.captured(2).split(separator, Qt::SkipEmptyParts)) {
            bool ok = false;
            const double number = part.toDouble(&ok);
            if (ok) {
                v.push_back(number);
            }
        }
        QTransform local;
        const auto degrees = [](double a) { return a * std::numbers::pi / 180.0; };
        if (name == QLatin1String("matrix") && v.size() == 6) {
            local = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (name == QLatin1String("translate") && !v.empty()) {
            local.translate(v[0], v.size() > 1 ? v[1] : 0.0);
        } else if (name == QLatin1String("scale") && !v.empty()) {
            local.scale(v[0], v.size() > 1 ? v[1] : v[0]);
        } else if (name == QLatin1String("rotate") && !v.empty()) {
            if (v.size() >= 3) {
                // QTransform applies the last call to a point first: the pivot moves to the
                // origin, the turn happens there, and the pivot moves back. With rotate(90,10,0)
                // the point (10,0) therefore stays where it is.
                local.translate(v[1], v[2]);
                local.rotate(v[0]);
                local.translate(-v[1], -v[2]);
            } else {
                local.rotate(v[0]);
            }
        } else if (name == QLatin1String("skewX") && !v.empty()) {
            local = QTransform(1, 0, std::tan(degrees(v[0])), 1, 0, 0);
        } else if (name == QLatin1String("skewY") && !v.empty()) {
            local = QTransform(1, std::tan(degrees(v[0])), 0, 1, 0, 0);
        } else {
            continue;
        }
        // "A B" applies B first, then A.
        total = local * total;
    }
    return total;
}

double SvgTransform::MinScale(const QTransform& t) {
    // The result is the smaller singular value of the 2x2 part. For scale(2,3) the sum is 13 and
    // the determinant 6, so the discriminant is 169 - 144 = 25 and the result sqrt((13 - 5) / 2) =
    // 2. Translation plays no part.
    const double sumSquares = t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22();
    const double det = t.m11() * t.m22() - t.m12() * t.m21();
    // Rounding can push this slightly below zero for a uniform scale, and the square root would
    // then give NaN.
    const double discriminant = std::max(0.0, sumSquares * sumSquares - 4.0 * det * det);
    return std::sqrt(std::max(0.0, (sumSquares - std::sqrt(discriminant)) / 2.0));
}
