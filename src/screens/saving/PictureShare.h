#pragma once
// PictureShare: shares the painting session's picture (LevelManager::textureConfigItem) the
// way both the result popup and the painted-picture popup do: the capture (the painting
// under its outline) is written as "Image.png" into the share folder and handed to the
// share sheet with the app's subject and text. The sheet's answer is logged ("Share result:
// ...") and told to the user in a toast: where the picture went, or why it did not go (a
// sheet closed without a choice says nothing). A capture or a file that cannot be written
// is told the same way. Main thread only.

#include <string>

namespace tintora {

struct PictureShare {
    static constexpr const char* FileName = "Image.png";
    static constexpr const char* Subject = "Tintoraop";
    static constexpr const char* Text = "Well come to Tintora!";

    static void ShareCurrent();
    // "<data folder>/Share/Image.png" (the system's temporary folder without a data folder);
    // the folder is made when missing.
    static std::string SharePath();
};

} // namespace tintora
