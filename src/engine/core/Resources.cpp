/*
 * Builds an ordered list of root folders at construction and answers lookups by probing the file
 * system. Find does the search, and Exists and LoadBytes both go through it. Results are not
 * cached, so a file created later, or a root added through AddRoot, is seen by the next lookup.
 */
#include "engine/core/Resources.h"

#include "engine/core/FileUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#ifndef RESOURCES_SOURCE_ASSETS
#define RESOURCES_SOURCE_ASSETS ""
#endif
#ifndef RESOURCES_GENERATED_ASSETS
#define RESOURCES_GENERATED_ASSETS ""
#endif
#ifndef RESOURCES_BUILD_BINARIES
#define RESOURCES_BUILD_BINARIES ""
#endif
#ifndef RESOURCES_INSTALLED_ASSETS
#define RESOURCES_INSTALLED_ASSETS ""
#endif

namespace tintora {

namespace {

// The running binary's folder. /proc/self/exe also answers before (or without) a
// QCoreApplication, as in the unit tests.
QString ExecutableFolder() {
    // canonicalFilePath follows the /proc link to the real binary; without it the folder would be
    // /proc/self.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

bool Resources::RunsFromBuildTree() {
    const QString buildBinaries = QStringLiteral(RESOURCES_BUILD_BINARIES);
    if (buildBinaries.isEmpty())
        return false;
    const QString canonical = QFileInfo(buildBinaries).canonicalFilePath();
    // Both sides have their symbolic links resolved, so a build folder reached through a link
    // still matches. canonicalFilePath is empty for a folder that does not exist, which counts as
    // not running from the build tree.
    return !canonical.isEmpty() && canonical == ExecutableFolder();
}

Resources::Resources(std::vector<std::string> extraRoots) : roots(std::move(extraRoots)) {
    if (const QString installed = QStringLiteral(RESOURCES_INSTALLED_ASSETS); !installed.isEmpty()) {
        // Joined to the binary's folder, not the working directory: /opt/app/bin with
        // "../share/assets" becomes /opt/app/share/assets once canonicalPath has folded the "..".
        const QString folder = QDir(ExecutableFolder()).filePath(installed);
        if (QFileInfo(folder).isDir())
            roots.push_back(QDir(folder).canonicalPath().toStdString());
    }
    if (RunsFromBuildTree()) {
        for (const char* r : {RESOURCES_SOURCE_ASSETS, RESOURCES_GENERATED_ASSETS}) {
            if (*r)
                roots.emplace_back(r);
        }
    }
}

void Resources::AddRoot(const std::string& root, bool first) {
    // A root put in front shadows files of the same path in the others; after adding A and then B
    // this way, B is searched first.
    if (first)
        roots.insert(roots.begin(), root);
    else
        roots.push_back(root);
}

bool Resources::IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    const QStringList parts = QString::fromStdString(path).split('/');
    // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
    for (const QString& p : parts) {
        if (p == ".." || p == ".")
            return false;
    }
    return true;
}

std::string Resources::Find(const std::string& path, const std::vector<std::string>& extensions) const {
    if (!IsSafeResourcePath(path))
        return {};
    // Root order outranks extension order: with ".png" before ".jpg", a .jpg in the first root
    // wins over a .png in the second.
    for (const auto& root : roots) {
        for (const auto& ext : extensions) {
            std::string full = FileUtil::Join(root, path + ext);
            if (QFileInfo(QString::fromStdString(full)).isFile())
                return full;
        }
    }
    return {};
}

bool Resources::Exists(const std::string& path, const std::vector<std::string>& extensions) const {
    return !Find(path, extensions).empty();
}

bool Resources::LoadBytes(const std::string& path, const std::vector<std::string>& extensions,
                          QByteArray& out) const {
    const std::string full = Find(path, extensions);
    if (full.empty())
        return false;
    return FileUtil::ReadFile(full, out);
}

} // namespace tintora
