#pragma once
// PictureImporter: one decoded picture of the user's and the outlines made from it. Import
// makes the outline at the catalogue's size; Preview makes the same at the preview's size from
// a reduced copy (made once), fast enough to follow a slider. A line-art picture's luminance and
// page are made once, on first need. Import and Preview are const and may run on any thread, several
// at a time (that first need is met under std::call_once).

#include "import/DecodedPicture.h"
#include "import/ImportOptions.h"
#include "import/ImportedOutline.h"
#include "import/PageFrame.h"

#include <QImage>

#include <mutex>

namespace tintora {

class PictureImporter {
public:
    // `picture` must be decoded (Ok()).
    explicit PictureImporter(const DecodedPicture& picture);

    ImportKind GuessedKind() const { return guessed; }
    const QImage& Picture() const { return picture; }

    ImportedOutline Import(const ImportOptions& options) const;
    ImportedOutline Preview(const ImportOptions& options) const;

private:
    // The picture's luminance and the page found on it.
    struct LineArtWork {
        QImage grey;
        PageFrame page; // in picture pixels
    };
    ImportedOutline Make(const QImage& source, bool preview, const ImportOptions& options) const;
    const LineArtWork& Work() const;

    QImage picture;       // RGB888, as decoded
    double fileScale = 1; // picture file pixel -> decoded pixel
    mutable std::once_flag reducedOnce;
    mutable QImage reduced; // RGB888, about twice the preview's size; made on the first preview
    ImportKind guessed = ImportKind::LineArt;
    mutable std::once_flag workOnce;
    mutable LineArtWork lineArt;
};

} // namespace tintora
