#pragma once
// Where the app keeps its data: the persistent data folder and the gallery folder, from
// the command line, else the environment, else the standard per-user locations.

#include <string>

namespace tintora {

struct DataFolders {
    // --data-dir, else $TINTORA_DATA_DIR, else Qt's AppDataLocation ("~/.local/share/Tintora").
    static std::string ResolveDataFolder(const std::string& commandLineValue);
    // --gallery-dir, else $TINTORA_GALLERY_DIR, else <Pictures>/Tintora.
    static std::string ResolveGalleryFolder(const std::string& commandLineValue);
};

} // namespace tintora
