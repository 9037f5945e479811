/*
 * Compares the PNG files in the drawing folder with the saved record in one pass: list, sort by
 * age, filter, then mark what is left as painted.
 */
#include "catalogue/WorksReconciler.h"

#include "catalogue/DrawingFolder.h"
#include "catalogue/TextureConfigList.h"
#include "engine/core/Log.h"
#include "save/GameData.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tintora {

std::vector<std::string> WorksReconciler::Reconcile() {
    std::vector<std::string> restored;
    const std::string folder = DrawingFolder::Path();
    const Ref<TextureConfigList> catalogue = TextureConfigList::I();
    if (folder.empty() || !catalogue)
        return restored;
    const QDir drawing(QString::fromStdString(folder));
    // Oldest first; the name breaks ties so that the order never depends on the folder listing.
    QFileInfoList files =
        drawing.entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::NoDotAndDotDot);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    GameData& data = GameData::I();
    for (const QFileInfo& file : files) {
        // A zero-byte file cannot hold a PNG, so it must not become a work.
        if (file.size() == 0)
            continue;
        // Only the last suffix is dropped: "a.b.png" gives "a.b".
        const std::string name = file.completeBaseName().toStdString();
        // Qt's name filter ignores case by default, so "x.PNG" can get this far and is dropped
        // here. Find asks only whether an entry exists, so a deleted work stays deleted.
        if (!file.fileName().endsWith(QStringLiteral(".png")) || data.TextureSaveInfos().Find(name) ||
            !catalogue->FindTexture(name))
            continue;
        data.SetTextureIsPainted(name, true);
        restored.push_back(name);
        Log::Info("Works: the painting of \"" + name + "\" was not in the saved record; it is a work again");
    }
    return restored;
}

} // namespace tintora
