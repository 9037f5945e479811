#pragma once
// SetAsidePainting: what the artwork store tells when it found a painting file it cannot read
// and renamed it aside, so that nothing is written over it: the picture, the file's new path
// and why it could not be read.

#include <string>

namespace tintora {

struct SetAsidePainting {
    std::string textureName;
    std::string asideFile;
    std::string reason;
};

} // namespace tintora
