#pragma once
// GameData: the app's saved record (GameDataSave) and every operation on it. A scene
// singleton and a saved record under the save id "GameData". Every write marks the record
// for saving (even when the value is unchanged); reads change nothing. The record exists
// from SetData on (start-up's SaveManager::Load); before that it holds a fresh record's
// values. Main thread only.

#include "base/ColorConfig.h"
#include "base/ColorPack.h"
#include "base/SceneSingleton.h"
#include "save/GameDataSave.h"
#include "save/ISave.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class GameData : public SceneSingleton<GameData>, public ISave {
public:
    static constexpr const char* kSaveId = "GameData";
    // Two swatch colours closer than this (sum of squared channel differences) are equal.
    static constexpr float kSameColorTolerance = 9.99999944e-11f;
    static constexpr const char* kRecentPackId = "-2";
    static constexpr const char* kRecentPackName = "Recent Colors";
    static constexpr std::size_t kRecentPackSize = 10;

    GameData();

    // ISave
    void Registry() override;
    nlohmann::ordered_json GetData() override;
    // "" builds a fresh record; other text is parsed (text that is no JSON object is logged
    // and treated as ""). Then: an empty palette name takes the first plain palette's name,
    // an empty recent palette becomes 10 white swatches with id "-2" named "Recent Colors",
    // and the recent palette's kind is Recent.
    void SetData(const std::string& jsonData) override;
    bool ShouldSave() const override { return shouldSave; }
    void SetShouldSave(bool value) override { shouldSave = value; }
    bool IsLoaded() const override { return isLoaded; }
    void SetIsLoaded(bool value) override { isLoaded = value; }
    const std::string& SaveId() const override { return saveId; }
    void SetSaveId(std::string value) override { saveId = std::move(value); }

    // The record itself, read only.
    const GameDataSave& Record() const { return *saveData; }

    bool IsFirstTime() const { return saveData->isFirstTime; }
    void SetIsFirstTime(bool value);
    const std::string& CurrentColorPackId() const { return saveData->currentColorPackId; }
    void SetCurrentColorPackId(const std::string& value);
    const std::string& CurrentColorPackIdName() const { return saveData->currentColorPackIdName; }
    void SetCurrentColorPackIdName(const std::string& value);
    ColorPackType CurrentPackType() const { return saveData->currentPackType; }
    void SetCurrentPackType(ColorPackType value);
    int IndexOnColorPack() const { return saveData->indexOnColorPack; }
    void SetIndexOnColorPack(int value);
    // The live map (changes through it are not marked; use SetTextureIsPainted).
    SerializableDictionary<std::string, TextureSaveInfo>& TextureSaveInfos() {
        return saveData->textureSaveInfos;
    }
    void SetTextureSaveInfos(SerializableDictionary<std::string, TextureSaveInfo> value);
    const Color& CurrentColor() const { return saveData->currentColor; }
    void SetCurrentColor(const Color& value);
    const Ref<Texture2D>& CurrentTexture() const { return saveData->currentTexture; }
    void SetCurrentTexture(const Ref<Texture2D>& value);
    BrushType CurrentBrushType() const { return saveData->currentBrushType; }
    void SetCurrentBrushType(BrushType value);
    bool NeedShowTutorial() const { return saveData->needShowTutorial; }
    void SetNeedShowTutorial(bool value);
    bool IsRatePopupShowed() const { return saveData->isRatePopupShowed; }
    void SetIsRatePopupShowed(bool value);

    // The live quick-panel list; the setter stores the given list.
    std::vector<BrushType>& GetBrushShowingList() { return saveData->brushShowingList; }
    void SetBrushShowingList(std::vector<BrushType> brushShowingList);
    // The live list of the user's palettes.
    std::vector<std::shared_ptr<ColorPack>>& GetCustomPacks() { return saveData->customPacks; }
    // The live recent-colours palette.
    const std::shared_ptr<ColorPack>& GetRecentPack() const { return saveData->recentPack; }

    // True when the picture has an entry whose isPainted is set.
    bool IsTexturePainted(const std::string& textureName) const;
    // Sets the entry's flag, adding the entry when missing.
    void SetTextureIsPainted(const std::string& textureName, bool isPainted);

    // Appends a palette whose id is not stored yet (true); for a stored id the list stays as
    // it is (false: the stored palette is the one the editor changed in place). Marks either way.
    bool SavePack(const std::shared_ptr<ColorPack>& colorPack);
    // Removes the first stored palette with the same id, if any.
    void DeletePack(const ColorPack& colorPack);
    // "1" with no user palettes, else one more than the largest id. Ids that are not decimal
    // integers (a hand-edited file) are skipped.
    std::string GetNewPackId() const;

    // Puts the swatch itself (not a copy) at the front of the recent colours unless an equal
    // one is there already; keeps the newest 10, raises the palette's OnUpdate.
    void AddToRecentPack(const std::shared_ptr<ColorConfig>& config);
    // Same colour (within kSameColorTolerance) and the same texture, or both none; color2 is
    // not compared.
    static bool IsSameSwatch(const ColorConfig& a, const ColorConfig& b);

private:
    void MarkChanged() { shouldSave = true; }
    void Normalise();

    std::shared_ptr<GameDataSave> saveData;
    bool shouldSave = false;
    bool isLoaded = false;
    std::string saveId;
};

} // namespace tintora
