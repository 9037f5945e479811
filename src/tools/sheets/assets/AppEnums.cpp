/*
 * Supplies the name-to-number tables through which a cell's text becomes one of the app's
 * enumeration values. The conversion of an enum field asks AppEnum for the table of its type, has
 * it parse the cell and casts the number to the enumeration, so the numbers here must agree with
 * the enumerators. Both tables are function-local statics, built once at the first call and handed
 * out by reference.
 */
#include "AppEnums.h"

// A cell "Big_Brush" stands for 3, which AssignCell casts to BrushType. The cast checks nothing,
// so a wrong number here would select another brush without an error.
template <> const SheetEnum& AppEnum<tintora::BrushType>() {
    static const SheetEnum brushType(QStringLiteral("BrushType"), {{QStringLiteral("Eraser"), 0},
                                                                   {QStringLiteral("Bucket"), 1},
                                                                   {QStringLiteral("Brush"), 2},
                                                                   {QStringLiteral("Big_Brush"), 3},
                                                                   {QStringLiteral("Pencil"), 4},
                                                                   {QStringLiteral("Watercolor"), 5},
                                                                   {QStringLiteral("Airbrush"), 6},
                                                                   {QStringLiteral("Spray"), 7},
                                                                   {QStringLiteral("Pastel"), 8},
                                                                   {QStringLiteral("Splatter"), 9},
                                                                   {QStringLiteral("Marker"), 10},
                                                                   {QStringLiteral("Tech_Pen"), 11},
                                                                   {QStringLiteral("Ball_Pen"), 12},
                                                                   {QStringLiteral("Smudge"), 13}});
    return brushType;
}

// The numbers start below zero, Recent being -2 and None -1, so an entry's position in the list is
// not its number.
template <> const SheetEnum& AppEnum<tintora::ColorPackType>() {
    static const SheetEnum colorPackType(QStringLiteral("ColorPackType"), {{QStringLiteral("Recent"), -2},
                                                                           {QStringLiteral("None"), -1},
                                                                           {QStringLiteral("Custom"), 0},
                                                                           {QStringLiteral("Plain"), 1},
                                                                           {QStringLiteral("Gradient"), 2},
                                                                           {QStringLiteral("Texture"), 3}});
    return colorPackType;
}
