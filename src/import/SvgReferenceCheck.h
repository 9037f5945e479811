#pragma once
// SvgReferenceCheck: whether an SVG document reaches outside itself (an image, a style sheet,
// a font or an entity from another file or a web address). Such a picture is refused: its
// look would depend on files the user never chose, and reading them is a privacy leak.
// References within the document ("#id") and inline data ("data:") are fine.

#include <QByteArray>

namespace tintora {

struct SvgReferenceCheck {
    static bool HasExternalReference(const QByteArray& svgText);
};

} // namespace tintora
