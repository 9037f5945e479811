#pragma once
// MyPictures: the user's own pictures in the folder "MyPictures" under the data folder. Each
// is two files named after its id: "<id>.png", the outline raster, and "<id>.json", its shown
// name, the kind it was made as and the photo detail. The id is the picture's textureName:
// its paintings are "Drawing/<id>.png" like any picture's. Both files are written crash-safe,
// the outline first, so a picture whose description is on disk always has its outline; an
// outline without a description is the leftover of an interrupted add and is not listed. A
// description that cannot be read, or whose outline is missing or unreadable, is set aside
// ("<file>.broken-<time>", both files) and skipped, so the next add never writes over it.
// The shown name can change (Rename); the id and the files never do. Main thread only.

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace tintora {

struct MyPicture {
    std::string id;
    std::string name;
    std::string kind; // "lineart" or "photo"
    int detail = 0;   // the photo detail it was made with; 0 for line art

    bool operator==(const MyPicture&) const = default;
};

struct MyPictures {
    static constexpr const char* FolderName = "MyPictures";
    // Resource paths of the outlines are "MyPictures/<id>", resolved under the data folder.
    static std::string ResourcePath(const std::string& id) { return std::string(FolderName) + "/" + id; }

    // "<data folder>/MyPictures"; empty when the context has no data folder.
    static std::string Folder();

    // The pictures on disk, oldest first; damaged ones are set aside (their new paths appended
    // to *setAside when given) and left out.
    static std::vector<MyPicture> Load(std::vector<std::string>* setAside = nullptr);

    // Stores a new picture from its outline PNG: a fresh id, the outline, then the description.
    // Nothing is left behind on failure (the reason in *error, in the system's words).
    static std::optional<MyPicture> Add(const QByteArray& outlinePng, const std::string& name,
                                        const std::string& kind, int detail, std::string* error = nullptr);

    // Rewrites the description with a new shown name; the old one stays whole on failure.
    static bool Rename(const std::string& id, const std::string& name, std::string* error = nullptr);

    // Removes the description, then the outline. The paintings are the artwork store's.
    static bool Delete(const std::string& id, std::string* error = nullptr);

    static QByteArray Encode(const MyPicture& picture);
    static std::optional<MyPicture> Parse(const std::string& id, const QByteArray& text);
};

} // namespace tintora
