#pragma once
// The app's resources: files under asset roots, addressed by resource paths without
// extension ("Configs/TextureConfigList", "Pictures/animals/cat"). Roots are searched in
// order: the context's extra roots, TINTORA_ASSETS (colon-separated), the installed
// share/tintora/assets beside the binary, then the build tree's source and generated
// assets. Paths are resolved inside a root only: ".." and absolute paths are refused.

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
    bool LoadBytes(const std::string& path, const std::vector<std::string>& extensions, QByteArray& out) const;

    static bool IsSafeResourcePath(const std::string& path);

private:
    std::vector<std::string> roots;
};

} // namespace tintora
