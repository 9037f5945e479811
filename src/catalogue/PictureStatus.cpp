/*
 * Combines the painted flag, the stored progress and the catalogue's news into one cell status: Of
 * gathers them, From decides.
 */
#include "catalogue/PictureStatus.h"

#include "catalogue/CatalogueNews.h"
#include "catalogue/ProgressStore.h"
#include "catalogue/TextureConfigItem.h"
#include "save/GameData.h"

namespace tintora {

PictureStatus PictureStatus::From(bool painted, const std::optional<PictureProgress>& progress, bool isNew) {
    PictureStatus s;
    s.started = painted;
    if (painted) {
        s.progress = progress;
        s.finished = progress && progress->finished;
    }
    // Started wins over new, so a cell never has both marks to show.
    s.isNew = isNew && !painted;
    return s;
}

PictureStatus PictureStatus::Of(const TextureConfigItem& picture) {
    const bool painted = GameData::I().IsTexturePainted(picture.textureName);
    // Progress is looked up only for painted pictures.
    return From(painted, painted ? ProgressStore::Get(picture.textureName) : std::nullopt,
                CatalogueNews::IsNew(picture));
}

} // namespace tintora
