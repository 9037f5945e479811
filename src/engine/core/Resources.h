#pragma once
// The app's resources: files under asset roots, addressed by resource paths without
// extension ("Configs/TextureConfigList", "Pictures/animals/cat"). Roots are searched in
// order: the context's extra roots (the app adds the ones its environment names), the installed
// asset folder (a path relative to the running binary's folder, fixed by the build), then the
// build tree's source and generated assets. The build-tree roots are used only by a binary
// that runs from its own build tree: an installed copy must work with the build and source
// trees gone, and must not pick up files from them when they are still there. Paths are
// resolved inside a root only: ".." and absolute paths are refused.

#include <QByteArray>
#include <string>
#include <vector>

namespace tintora {

class Resources {
public:
    explicit Resources(std::vector<std::string> extraRoots = {});

    const std::vector<std::string>& Roots() const { return roots; }
    void AddRoot(const std::string& root, bool first = true);

    // Full path of the first file "<root>/<path><ext>" that exists, trying the extensions in
    // order (an extension includes its dot; "" means the path as given). Empty when none.
    std::string Find(const std::string& path, const std::vector<std::string>& extensions) const;
    bool Exists(const std::string& path, const std::vector<std::string>& extensions) const;
    // Reads the first match; false when missing or unreadable.
    bool LoadBytes(const std::string& path, const std::vector<std::string>& extensions,
                   QByteArray& out) const;

    static bool IsSafeResourcePath(const std::string& path);
    // True when the running binary sits in the build tree's binary folder.
    static bool RunsFromBuildTree();

private:
    std::vector<std::string> roots;
};

} // namespace tintora
