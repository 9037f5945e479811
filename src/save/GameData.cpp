/*
 * Keeps the app's settings, palettes and painted flags in one GameDataSave and converts it to and
 * from JSON for the save registry. SetData builds a whole new record, swaps it in and has
 * Normalise fill the gaps; the setters then edit that record in place and set shouldSave, which
 * SaveManager::Save checks before it calls GetData. Because SetData replaces the record object,
 * references taken from the getters before a load must not be used after it.
 */
#include "save/GameData.h"

#include "base/ColorPackList.h"
#include "base/JsonCodec.h"
#include "engine/core/Log.h"
#include "save/JsonHelper.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace tintora {

namespace {

std::shared_ptr<ColorPack> FirstPlainPack() {
    auto list = ColorPackList::I();
    if (!list || list->colorPacks.empty())
        return {};
    return list->colorPacks.front();
}

// A palette id read as a decimal integer ("12", "-3"); none for anything else.
std::optional<std::int64_t> ParsePackId(const std::string& id) {
    // from_chars stops at the first character that is no digit, so "12a" leaves end short of last
    // and is refused. The 32-bit limits also guarantee that GetNewPackId can add 1 to the result
    // without overflow.
    std::int64_t value = 0;
    const char* first = id.data();
    const char* last = id.data() + id.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || id.empty() ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return value;
}

} // namespace

GameData::GameData() : saveData(std::make_shared<GameDataSave>()) {}

// The registry holds only a weak reference, so registering does not keep this object alive.
void GameData::Registry() {
    SaveManager::I().Registry(kSaveId, SelfRef<GameData>().Shared());
}

nlohmann::ordered_json GameData::GetData() {
    return JsonCodec::WriteRecord(*saveData, JsonForm::Record);
}

void GameData::SetData(const std::string& jsonData) {
    // The palette asset names every shipped texture, so saved texture references resolve only
    // once it is loaded.
    const auto firstPlain = FirstPlainPack();
    // Reading into a new record means that fields missing from the text get GameDataSave's
    // defaults, not values left from the record being replaced.
    auto record = std::make_shared<GameDataSave>();
    bool fresh = jsonData.empty();
    if (!fresh && !JsonHelper::RecordFromJson(jsonData, *record)) {
        Log::Error("GameData: the saved record is not a JSON object; starting from defaults");
        fresh = true;
    }
    if (fresh) {
        if (firstPlain && !firstPlain->colors.empty() && firstPlain->colors.front())
            record->currentColor = firstPlain->colors.front()->color;
        // Marking a fresh record makes the next save write a file even if the user changes
        // nothing.
        MarkChanged();
    }
    // The swap must come before Normalise, which works on saveData.
    saveData = std::move(record);
    Normalise();
}

void GameData::Normalise() {
    if (saveData->currentColorPackIdName.empty()) {
        if (const auto firstPlain = FirstPlainPack())
            SetCurrentColorPackIdName(firstPlain->name);
    }
    auto& recent = saveData->recentPack;
    // AddToRecentPack dereferences this pointer without a check, so it must not stay null after a
    // load.
    if (!recent)
        recent = std::make_shared<ColorPack>();
    if (recent->colors.empty()) {
        recent->packId = kRecentPackId;
        recent->name = kRecentPackName;
        recent->InitEmptyWhite();
    }
    recent->type = ColorPackType::Recent;
}

void GameData::SetIsFirstTime(bool value) {
    saveData->isFirstTime = value;
    MarkChanged();
}

void GameData::SetCurrentColorPackId(const std::string& value) {
    saveData->currentColorPackId = value;
    MarkChanged();
}

void GameData::SetCurrentColorPackIdName(const std::string& value) {
    saveData->currentColorPackIdName = value;
    MarkChanged();
}

void GameData::SetCurrentPackType(ColorPackType value) {
    saveData->currentPackType = value;
    MarkChanged();
}

void GameData::SetIndexOnColorPack(int value) {
    saveData->indexOnColorPack = value;
    MarkChanged();
}

void GameData::SetTextureSaveInfos(SerializableDictionary<std::string, TextureSaveInfo> value) {
    saveData->textureSaveInfos = std::move(value);
    MarkChanged();
}

void GameData::SetCurrentColor(const Color& value) {
    saveData->currentColor = value;
    MarkChanged();
}

void GameData::SetCurrentTexture(const Ref<Texture2D>& value) {
    saveData->currentTexture = value;
    MarkChanged();
}

void GameData::SetCurrentBrushType(BrushType value) {
    saveData->currentBrushType = value;
    MarkChanged();
}

void GameData::SetNeedShowTutorial(bool value) {
    saveData->needShowTutorial = value;
    MarkChanged();
}

void GameData::SetIsRatePopupShowed(bool value) {
    saveData->isRatePopupShowed = value;
    MarkChanged();
}

void GameData::SetBrushShowingList(std::vector<BrushType> brushShowingList) {
    saveData->brushShowingList = std::move(brushShowingList);
    MarkChanged();
}

bool GameData::IsTexturePainted(const std::string& textureName) const {
    // Find, unlike the operator[] in SetTextureIsPainted, adds no entry for an unknown picture.
    const TextureSaveInfo* info = saveData->textureSaveInfos.Find(textureName);
    return info && info->isPainted;
}

void GameData::SetTextureIsPainted(const std::string& textureName, bool isPainted) {
    saveData->textureSaveInfos[textureName].isPainted = isPainted;
    MarkChanged();
}

// A null palette also gives false, but leaves the record unmarked.
bool GameData::SavePack(const std::shared_ptr<ColorPack>& colorPack) {
    if (!colorPack)
        return false;
    auto& packs = saveData->customPacks;
    const bool stored = std::any_of(packs.begin(), packs.end(),
                                    [&](const auto& p) { return p && p->packId == colorPack->packId; });
    // The list shares the caller's object, so later edits through that pointer reach the record.
    if (!stored)
        packs.push_back(colorPack);
    MarkChanged();
    return !stored;
}

void GameData::DeletePack(const ColorPack& colorPack) {
    auto& packs = saveData->customPacks;
    auto it = std::find_if(packs.begin(), packs.end(),
                           [&](const auto& p) { return p && p->packId == colorPack.packId; });
    if (it != packs.end())
        packs.erase(it);
    MarkChanged();
}

std::string GameData::GetNewPackId() const {
    std::optional<std::int64_t> next;
    for (const auto& pack : saveData->customPacks) {
        if (!pack)
            continue;
        // Ids "1", "7", "x" and "3" take next through 2, 8, 8 and 8, giving "8". Deleting the
        // palette with the largest id therefore frees that id for reuse.
        if (const auto id = ParsePackId(pack->packId))
            next = std::max(next.value_or(*id + 1), *id + 1);
    }
    return std::to_string(next.value_or(1));
}

bool GameData::IsSameSwatch(const ColorConfig& a, const ColorConfig& b) {
    const float dr = a.color.r - b.color.r;
    const float dg = a.color.g - b.color.g;
    const float db = a.color.b - b.color.b;
    const float da = a.color.a - b.color.a;
    // With one channel differing, the limit is about 0.00001, far below an 8-bit step of 1/255.
    // Written as a negated "less than", the test also treats NaN channels as different.
    if (!(dr * dr + dg * dg + db * db + da * da < kSameColorTolerance))
        return false;
    // A destroyed texture counts as none.
    return a.texture.Get() == b.texture.Get();
}

void GameData::AddToRecentPack(const std::shared_ptr<ColorConfig>& config) {
    if (!config)
        return;
    auto& recent = *saveData->recentPack;
    for (const auto& swatch : recent.colors) {
        // A colour already in the list keeps its place; nothing is moved, raised or marked.
        if (swatch && IsSameSwatch(*swatch, *config))
            return;
    }
    recent.colors.insert(recent.colors.begin(), config);
    // A loop rather than a single pop also trims a loaded list that was longer than the limit.
    while (recent.colors.size() > kRecentPackSize)
        recent.colors.pop_back();
    // Raised after trimming, so subscribers see the final list.
    if (recent.OnUpdate.HasSubscribers())
        recent.OnUpdate.Raise();
    MarkChanged();
}

} // namespace tintora
