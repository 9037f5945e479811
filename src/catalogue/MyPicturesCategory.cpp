/*
 * Mirrors the stored pictures in the catalogue held in memory. Install builds the category from
 * MyPictures::Load; Added, Renamed and Removed then edit it without touching the store's files, so
 * a caller pairs them with MyPictures::Add, Rename and Delete. Changes to the set of pictures
 * refresh the icon first and then call InitTextureList, while a rename only alters the item in
 * place.
 */
#include "catalogue/MyPicturesCategory.h"

#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ResourceLoader.h"

#include <algorithm>

namespace tintora {

namespace {
// Called from both Install and Added, hence the search: a folder that is already a root is not
// added again.
void AddDataRoot() {
    const std::string& data = AppContext::Current().DataFolder();
    Resources& resources = AppContext::Current().GetResources();
    const auto& roots = resources.Roots();
    if (!data.empty() && std::find(roots.begin(), roots.end(), data) == roots.end())
        resources.AddRoot(data, false);
}

// The category's icon is its newest picture's outline.
void RefreshIcon(TextureCategory& category) {
    // Cleared first, so a category that has just lost its last picture does not keep that
    // picture's icon.
    category.icon = {};
    if (!category.textures.empty() && category.textures.front())
        category.icon = ResourceLoader::LoadSprite(category.textures.front()->texturePath);
}
} // namespace

std::shared_ptr<TextureConfigItem> MyPicturesCategory::ItemFor(const MyPicture& picture) {
    auto item = std::make_shared<TextureConfigItem>();
    item->textureName = picture.id;
    // This path resolves only once the data folder is a resource root, which is why AddDataRoot
    // runs before items are made.
    item->texturePath = MyPictures::ResourcePath(picture.id);
    item->shownName = picture.name;
    return item;
}

std::shared_ptr<TextureCategory> MyPicturesCategory::Find(const TextureConfigList& catalogue) {
    for (const auto& category : catalogue.categories) {
        if (category && category->name == Name)
            return category;
    }
    return {};
}

void MyPicturesCategory::Install(TextureConfigList& catalogue) {
    // Done ahead of the early returns, so the root is there even when the store is empty or the
    // category already exists.
    AddDataRoot();
    if (Find(catalogue))
        return;
    auto category = std::make_shared<TextureCategory>();
    category->name = Name;
    const std::vector<MyPicture> pictures = MyPictures::Load();
    if (pictures.empty())
        return; // shown from the first picture added on
    // Load gives the oldest first and the category shows the newest first: A, B, C becomes C, B,
    // A.
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
        category->textures.push_back(ItemFor(*it));
    RefreshIcon(*category);
    catalogue.categories.insert(catalogue.categories.begin(), category);
    catalogue.InitTextureList();
}

std::shared_ptr<TextureConfigItem> MyPicturesCategory::Added(TextureConfigList& catalogue,
                                                             const MyPicture& picture) {
    AddDataRoot();
    auto category = Find(catalogue);
    // Missing when Install found no pictures, so the first import creates it.
    if (!category) {
        category = std::make_shared<TextureCategory>();
        category->name = Name;
        catalogue.categories.insert(catalogue.categories.begin(), category);
    }
    auto item = ItemFor(picture);
    category->textures.insert(category->textures.begin(), item);
    // Must follow the insert, since the icon is taken from the front item.
    RefreshIcon(*category);
    catalogue.InitTextureList();
    return item;
}

void MyPicturesCategory::Renamed(TextureConfigList& catalogue, const std::string& id,
                                 const std::string& name) {
    if (const auto category = Find(catalogue)) {
        for (const auto& item : category->textures) {
            if (item && item->textureName == id)
                item->shownName = name;
        }
    }
}

// The paintings are deleted even when the catalogue has no such category.
void MyPicturesCategory::Removed(TextureConfigList& catalogue, const std::string& id) {
    if (const auto category = Find(catalogue)) {
        // Empty entries are dropped along the way.
        std::erase_if(category->textures, [&](const auto& item) { return !item || item->textureName == id; });
        RefreshIcon(*category);
        catalogue.InitTextureList();
    }
    // Every painting of it: the library may hold more than one record of a picture.
    TextureManager& store = TextureManager::I();
    // Asks for the library anew on each call, because RemoveTexture changes it between calls.
    auto inLibrary = [&] {
        const auto& library = TextureManager::profileTextures();
        return std::any_of(library.begin(), library.end(),
                           [&](const auto& p) { return p && p->textureName == id; });
    };
    // Runs once even when the library has no record of the picture, then repeats while one
    // remains. It relies on each call taking a record out.
    do
        store.RemoveTexture(id);
    while (inLibrary());
}

} // namespace tintora
