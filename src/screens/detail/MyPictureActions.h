#pragma once
// MyPictureActions: renaming and deleting one of the user's own pictures, from its cell's
// context menu (a right click; only pictures in MyPictures offer it). Rename
// asks for the new shown name (the id and the files stay); Delete asks first, then removes the
// picture's files and every painting of it. The store is written first and the catalogue
// follows only when the write held; a failure is told in words. Main thread only.

#include "catalogue/TextureConfigItem.h"

#include <memory>
#include <string>

class QAbstractButton;
class QWidget;

namespace tintora {

struct MyPictureActions {
    static bool IsMine(const TextureConfigItem& picture);

    // Gives `cell` the context menu while it shows one of the user's pictures (`shown` is
    // asked at the time of the click).
    static void Attach(QAbstractButton& cell,
                       const std::function<std::shared_ptr<TextureConfigItem>()>& shown);

    // The actions themselves, after the questions; false (and said) when the store refused.
    static bool Rename(const std::string& id, const std::string& name);
    static bool Delete(const std::string& id);
};

} // namespace tintora
