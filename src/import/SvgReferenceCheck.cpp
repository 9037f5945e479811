/*
 * Searches the SVG as plain text with three patterns and stops at the first hit. The targets of
 * href and url(...) go through IsLocal, while an @import or an entity declared SYSTEM or PUBLIC
 * counts as external at once. As the XML is not parsed, a match inside a comment counts too.
 */
#include "import/SvgReferenceCheck.h"

#include <QRegularExpression>
#include <QString>

namespace tintora {

namespace {

bool IsLocal(QString target) {
    target = target.trimmed();
    return target.isEmpty() || target.startsWith('#') || target.startsWith("data:", Qt::CaseInsensitive);
}

} // namespace

bool SvgReferenceCheck::HasExternalReference(const QByteArray& svgText) {
    const QString text = QString::fromUtf8(svgText);
    // href="..." or xlink:href='...', any prefix.
    static const QRegularExpression href(R"re((?:^|[\s:])href\s*=\s*(["'])(.*?)\1)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    // The closing quote must equal the opening one (\1), so the value "a'b" is read whole.
    for (auto it = href.globalMatch(text); it.hasNext();) {
        if (!IsLocal(it.next().captured(2)))
            return true;
    }
    // url(...) in attributes and style sheets; @import of a style sheet.
    static const QRegularExpression url(R"re(url\(\s*["']?([^"')]*)["']?\s*\))re");
    for (auto it = url.globalMatch(text); it.hasNext();) {
        if (!IsLocal(it.next().captured(1)))
            return true;
    }
    static const QRegularExpression outside(R"re(@import|<!ENTITY[^>]*\b(?:SYSTEM|PUBLIC)\b)re",
                                            QRegularExpression::CaseInsensitiveOption);
    return outside.match(text).hasMatch();
}

} // namespace tintora
