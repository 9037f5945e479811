/*
 * Takes a right click on a picture cell through to the stored change: the menu handler notes the
 * picture's id, asks the user, then calls Rename or Delete. Both write to MyPictures first, bring
 * the catalogue into step if there is one, and reload the open grid last, so that it lists the
 * changed catalogue. When the write fails, catalogue and grid stay as they were.
 */
#include "screens/detail/MyPictureActions.h"

#include "catalogue/MyPictures.h"
#include "catalogue/MyPicturesCategory.h"
#include "catalogue/TextureConfigList.h"
#include "engine/core/Log.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Localization.h"
#include "framework/UIManager.h"
#include "screens/detail/DetailMenu.h"
#include "screens/widgets/Toast.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace tintora {

namespace {
QString Text(const char* term) {
    return QString::fromStdString(Localization::Translate(term));
}

void TellFailure(const std::string& error) {
    Log::Error("A change to the user's picture was not saved: " + error);
    Toast::ShowTerm("MyPicture_Failed");
}

// The open category grid lists the category anew.
void ReloadGrid() {
    if (auto menu = RefCast<DetailMenu>(UIManager::IsSpecificUIShown("DetailMenu")); menu && menu->scroller) {
        menu->scroller->ReloadData(0.f);
        menu->scroller->RefreshActiveCellViews();
    }
}
} // namespace

bool MyPictureActions::IsMine(const TextureConfigItem& picture) {
    // Ownership is not stored as a flag: it follows from the path alone, so a change to how
    // ResourcePath builds paths changes the answer here.
    return picture.texturePath == MyPictures::ResourcePath(picture.textureName);
}

bool MyPictureActions::Rename(const std::string& id, const std::string& name) {
    std::string error;
    if (!MyPictures::Rename(id, name, &error)) {
        TellFailure(error);
        return false;
    }
    // The store already holds the new name here, so a run without a catalogue still returns true.
    if (auto catalogue = TextureConfigList::I())
        MyPicturesCategory::Renamed(*catalogue, id, name);
    ReloadGrid();
    return true;
}

bool MyPictureActions::Delete(const std::string& id) {
    std::string error;
    if (!MyPictures::Delete(id, &error)) {
        TellFailure(error);
        return false;
    }
    if (auto catalogue = TextureConfigList::I())
        MyPicturesCategory::Removed(*catalogue, id);
    ReloadGrid();
    return true;
}

void MyPictureActions::Attach(QAbstractButton& cell,
                              const std::function<std::shared_ptr<TextureConfigItem>()>& shown) {
    cell.setContextMenuPolicy(Qt::CustomContextMenu);
    const QPointer<QAbstractButton> at = &cell;
    // The cell is also the connection's context, so the handler ends with it. A second Attach on
    // the same cell would add a second handler, and a click would open two menus.
    QObject::connect(&cell, &QWidget::customContextMenuRequested, &cell, [at, shown](const QPoint& where) {
        const auto picture = shown ? shown() : nullptr;
        if (!at || !picture || !IsMine(*picture))
            return;
        // Copied before the menu opens, so the action stays with the picture clicked even if the
        // cell shows another by then.
        const std::string id = picture->textureName;
        QMenu menu(at);
        QAction* rename = menu.addAction(Text("MyPicture_Rename"));
        QAction* remove = menu.addAction(Text("MyPicture_Delete"));
        QAction* chosen = menu.exec(at->mapToGlobal(where));
        // A menu closed without a choice gives null, which matches neither action.
        if (chosen == rename) {
            bool ok = false;
            const QString name =
                QInputDialog::getText(at->window(), Text("MyPicture_Rename"), Text("MyPicture_Name"),
                                      QLineEdit::Normal, QString::fromStdString(picture->shownName), &ok)
                    .trimmed();
            // A name of spaces only is trimmed to nothing and dropped, just as Cancel is.
            if (ok && !name.isEmpty())
                Rename(id, name.toStdString());
        } else if (chosen == remove) {
            if (QMessageBox::question(at->window(), Text("MyPicture_Delete"), Text("MyPicture_DeleteAsk")) ==
                QMessageBox::Yes)
                Delete(id);
        }
    });
}

} // namespace tintora
