/*
 * Holds the brush table, built on the first call and shared by const reference afterwards.
 * BrushShapeGenerator::Render compares these names exactly, so a renamed entry must change there
 * too or its shape comes back null.
 */
#include "BrushKindList.h"

const std::vector<BrushKind>& BrushKindList::All() {
    static const std::vector<BrushKind> kinds = {
        {0, QStringLiteral("Eraser")},    {1, QStringLiteral("Bucket")},  {2, QStringLiteral("Brush")},
        {3, QStringLiteral("Big_Brush")}, {4, QStringLiteral("Pencil")},  {5, QStringLiteral("Watercolor")},
        {6, QStringLiteral("Airbrush")},  {7, QStringLiteral("Spray")},   {8, QStringLiteral("Pastel")},
        {9, QStringLiteral("Splatter")},  {10, QStringLiteral("Marker")}, {11, QStringLiteral("Tech_Pen")},
        {12, QStringLiteral("Ball_Pen")}, {13, QStringLiteral("Smudge")},
    };
    return kinds;
}
