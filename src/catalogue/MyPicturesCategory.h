#pragma once
// MyPicturesCategory: the user's own pictures (MyPictures) as the catalogue's first category,
// "my pictures", newest first. Install puts it at the top at start-up when the user has any
// (an empty category is no kind of picture to offer); Added puts it there with the first one
// added, and Added, Renamed and Removed keep it in step with the store as the user imports,
// renames and deletes, so every list that reads the catalogue sees the change (a category
// emptied during a run stays for the run). Removing a
// picture deletes its paintings through the artwork store. The outlines are resource paths
// "MyPictures/<id>" resolved under the data folder, which Install adds as the last resource
// root (the shipped assets are searched first). Main thread only.

#include "catalogue/MyPictures.h"
#include "catalogue/TextureConfigList.h"

#include <memory>
#include <string>

namespace tintora {

struct MyPicturesCategory {
    static constexpr const char* Name = "my pictures";

    // Loads the store and, when it has pictures, puts the category first (once).
    static void Install(TextureConfigList& catalogue);

    // The category in the catalogue, or empty before Install.
    static std::shared_ptr<TextureCategory> Find(const TextureConfigList& catalogue);

    static std::shared_ptr<TextureConfigItem> Added(TextureConfigList& catalogue, const MyPicture& picture);
    static void Renamed(TextureConfigList& catalogue, const std::string& id, const std::string& name);
    // Takes the picture out of the catalogue and deletes its paintings; the store's files are
    // MyPictures::Delete's.
    static void Removed(TextureConfigList& catalogue, const std::string& id);

    static std::shared_ptr<TextureConfigItem> ItemFor(const MyPicture& picture);
};

} // namespace tintora
