#pragma once
// PictureStatus: what a picture cell marks on a picture. A started picture (it has a saved
// painting) shows its progress, the share of its regions painted when it was last saved
// (ProgressStore; a painting saved before progress was counted shows none), or a check mark
// once finished; a picture not started that is new since the version the user last ran
// (CatalogueNews) shows "New". Main thread only.

#include "catalogue/PictureProgress.h"

#include <optional>

namespace tintora {

class TextureConfigItem;

struct PictureStatus {
    bool started = false;
    // Only for a started picture.
    std::optional<PictureProgress> progress;
    bool finished = false;
    bool isNew = false;

    // From the saved record (painted flag), the progress store and the catalogue's news.
    static PictureStatus Of(const TextureConfigItem& picture);
    // The rule, from what those give.
    static PictureStatus From(bool painted, const std::optional<PictureProgress>& progress, bool isNew);

    // Shows a share (started, counted, not finished).
    bool ShowsProgress() const { return started && progress && !finished; }

    bool operator==(const PictureStatus&) const = default;
};

} // namespace tintora
