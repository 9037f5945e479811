#pragma once

#include <QByteArray>
#include <QString>

// Imports a palette document into the palette asset. Two document shapes are read (JSON,
// colours as "#RRGGBB" strings, also "#RGB", "#RRGGBBAA" or a colour name):
// - DrawingPalette: "drawing_palette_color" palettes go in the plain list, one swatch per
//   colour; "drawing_palette_gradient" palettes in the gradient list, one swatch per colour or
//   gradient (colour, else the gradient's centre colour; the end colour as the second colour);
//   "drawing_palette_pattern" palettes in the texture list, one white-tinted swatch per
//   pattern, its texture the pattern's resource path (a bare name lies in `patternFolder`).
// - TempRoot: each "listColor" palette in the list of its kind ("type", a palette kind number:
//   2 gradients, 3 textures, anything else plain).
// A palette's packId is its name (its id when it has no name), as for every built-in palette.
// A palette already in the asset with that packId is replaced where it stands, keeping what
// the document does not give (swatch textures, second colours, the preview) by slot; a new one
// goes at the end of its list. Palettes the document does not name are kept. Throws SheetError
// when the document is not one of these shapes or holds a colour that does not parse; then the
// caller writes nothing. Pure function.
class PaletteDocument {
public:
    static constexpr const char* kDefaultPatternFolder = "Textures/Swatches";

    // The palette asset `existing` (empty for a new one) with the document's palettes put in.
    static QByteArray Import(const QByteArray& document, const QByteArray& existing,
                             const QString& patternFolder = QString::fromLatin1(kDefaultPatternFolder));
};
