/*
 * Picks the data folder and the gallery folder, taking the first source that is not empty. Paths
 * given by the user are made absolute, so a later change of working directory does not move them;
 * no folder is created or checked here.
 */
#include "app/DataFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

namespace tintora {

namespace {
std::string Absolute(const std::string& path) {
    return QDir(QString::fromStdString(path)).absolutePath().toStdString();
}
} // namespace

std::string DataFolders::ResolveDataFolder(const std::string& value) {
    if (!value.empty())
        return Absolute(value);
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TINTORA_DATA_DIR"); env && *env)
        return Absolute(env);
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::string DataFolders::ResolveGalleryFolder(const std::string& value) {
    if (!value.empty())
        return Absolute(value);
    if (const char* env = std::getenv("TINTORA_GALLERY_DIR"); env && *env)
        return Absolute(env);
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt returns an empty string when it cannot determine the location.
    if (pictures.isEmpty())
        pictures = QDir::homePath() + "/Pictures";
    // The gallery saver puts its album folder ("Tintora") inside; naming it here too made
    // ~/Pictures/Tintora/Tintora.
    return pictures.toStdString();
}

} // namespace tintora
