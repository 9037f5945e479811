#pragma once
// LeftoverCleanup: at start, before anything is read, removes the temporary files that a
// crash-safe write killed before its rename left behind (see FileUtil) in the folders the
// app writes: the data folder and each folder directly inside it, and the gallery album.
// Only names of that writer's exact pattern are touched, so a user's own file in the
// gallery is never at risk. Main thread, with the app context current (removals are logged).

#include <string>
#include <vector>

namespace tintora {

class LeftoverCleanup {
public:
    // The folders looked at, existing ones only.
    static std::vector<std::string> Folders(const std::string& dataFolder, const std::string& galleryFolder);
    // Returns how many files were removed.
    static int Run(const std::string& dataFolder, const std::string& galleryFolder);
};

} // namespace tintora
