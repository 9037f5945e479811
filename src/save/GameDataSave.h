#pragma once
// GameDataSave: the app's saved record, written to "SaveFolder/GameData" with its fields in
// this order (see JsonHelper for the format). The values here are a fresh record's.

#include "base/BrushType.h"
#include "base/ColorPack.h"
#include "base/ColorPackType.h"
#include "base/SerializableDictionary.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "save/TextureSaveInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

struct GameDataSave {
    // First-run onboarding still due.
    bool isFirstTime = true;
    // Palette the current colour was picked from: id, name and kind.
    std::string currentColorPackId;
    std::string currentColorPackIdName;
    ColorPackType currentPackType = ColorPackType::Plain;
    // Slot of the current swatch in that palette.
    std::int32_t indexOnColorPack = 0;
    // Per picture (by textureName): whether a painting of it is saved.
    SerializableDictionary<std::string, TextureSaveInfo> textureSaveInfos;
    Color currentColor = Color::Clear();
    Ref<Texture2D> currentTexture;
    BrushType currentBrushType = BrushType::Brush;
    // The quick brush panel, in panel order.
    std::vector<BrushType> brushShowingList{BrushType::Eraser, BrushType::Bucket, BrushType::Brush,
                                            BrushType::Pencil};
    // The user's palettes, in creation order.
    std::vector<std::shared_ptr<ColorPack>> customPacks;
    // Recently used swatches, newest first.
    std::shared_ptr<ColorPack> recentPack = std::make_shared<ColorPack>();
    bool needShowTutorial = true;
    bool isRatePopupShowed = false;

    template <class V> void Fields(V& v) {
        v("isFirstTime", isFirstTime);
        v("currentColorPackId", currentColorPackId);
        v("currentColorPackIdName", currentColorPackIdName);
        v("currentPackType", currentPackType);
        v("indexOnColorPack", indexOnColorPack);
        v("textureSaveInfos", textureSaveInfos);
        v("currentColor", currentColor);
        v("currentTexture", currentTexture);
        v("currentBrushType", currentBrushType);
        v("brushShowingList", brushShowingList);
        v("customPacks", customPacks);
        v("recentPack", recentPack);
        v("needShowTutorial", needShowTutorial);
        v("isRatePopupShowed", isRatePopupShowed);
    }
};

} // namespace tintora
