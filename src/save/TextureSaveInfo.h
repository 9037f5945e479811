#pragma once
// The saved state of one picture: whether a painting of it is saved.

namespace tintora {

struct TextureSaveInfo {
    bool isPainted = false;

    template <class V> void Fields(V& v) { v("isPainted", isPainted); }
};

} // namespace tintora
