/*
 * Replaces a record's painted texture together with its sprite, and makes library copies that
 * share those objects but are separate records: a later UpdateDrawTexture on one does not reach
 * the other.
 */
#include "catalogue/TextureConfigItem.h"

namespace tintora {

void TextureConfigItem::UpdateDrawTexture(const Ref<Texture2D>& texture) {
    drawedTexture = texture;
    if (texture) {
        const Rect whole{0.f, 0.f, static_cast<float>(texture->Width()),
                         static_cast<float>(texture->Height())};
        drawedSprite = Sprite::Create(texture, whole, {0.5f, 0.5f}, PixelsPerUnit);
    } else {
        drawedSprite = nullptr;
    }
    // Raised last, so listeners find texture and sprite already matching.
    if (OnDrawTextureChanged.HasSubscribers())
        OnDrawTextureChanged.Raise();
}

std::shared_ptr<TextureConfigItem> TextureConfigItem::ProfileCopy() const {
    // Fields are copied one by one; a new one reaches library copies only if added here.
    auto copy = std::make_shared<TextureConfigItem>();
    copy->textureName = textureName;
    copy->isSVG = isSVG;
    copy->texturePath = texturePath;
    copy->addedIn = addedIn;
    copy->shownName = shownName;
    copy->outlineSprite = outlineSprite;
    copy->drawedTexture = drawedTexture;
    copy->drawedSprite = drawedSprite;
    copy->outlineThumbnail = outlineThumbnail;
    copy->paintingThumbnail = paintingThumbnail;
    copy->outlineThumbnailMade = outlineThumbnailMade;
    copy->paintingThumbnailMade = paintingThumbnailMade;
    return copy;
}

} // namespace tintora
