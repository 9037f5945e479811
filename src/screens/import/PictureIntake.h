#pragma once
// PictureIntake: the three ways a picture of the user's reaches the import popup: the
// "Add your picture" button (a file dialog for image files), an image file dropped on the
// window, and paste (an image, or an image file's address, on the clipboard). Each ends in
// ImportPopup with an ImportSource; the popup says what is wrong with a file that is no
// picture. Main thread only.

#include "screens/import/ImportSource.h"

#include <optional>

class QAbstractButton;
class QMimeData;
class QWidget;

namespace tintora {

class TermBinding;

struct PictureIntake {
    // The header's "Add your picture" button (a plus icon), its right edge `rightInset` units
    // from the right edge of `root`; `name` keeps its spoken name in the current language.
    static QAbstractButton* PlaceAddButton(QWidget& root, float rightInset, TermBinding& name);

    // The file dialog; a chosen file opens the popup.
    static void ChooseFile(QWidget* parent);

    // What dropped or pasted data holds that could be a picture: its first local file, else an
    // image. Empty when it holds neither.
    static std::optional<ImportSource> SourceOf(const QMimeData& data);

    // Opens the popup on the source.
    static void Open(const ImportSource& source);
};

} // namespace tintora
