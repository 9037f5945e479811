#pragma once
// PictureImporter: one decoded picture of the user's and the outlines made from it. Import
// makes the outline at the catalogue's size; Preview makes the same at the preview's size from
// a reduced copy (made once), fast enough to follow a slider. The page of a line-art picture is
// found once, on first need. Import and Preview are const and may run on any thread, several
// at a time (the page is found under std::call_once).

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
    ImportedOutline Make(const QImage& source, double sourceScale, const ImportOptions& options,
                         int longSide) const;
    PageFrame Page() const;

    QImage picture; // RGB888, as decoded
    QImage reduced; // RGB888, about twice the preview's size
    ImportKind guessed = ImportKind::LineArt;
    mutable std::once_flag pageOnce;
    mutable PageFrame page;
};

} // namespace tintora
