#pragma once
// The layers of the screen stack, bottom to top. A screen opens on its layer; every layer
// draws above the lower ones.

#include <array>
#include <string>

namespace tintora {

enum class eUILayer : int { Background = 0, Menu = 1, Popup = 2, Top = 3 };

inline constexpr int UILayerCount = 4;

// "Background", "Menu", "Popup", "Top": the layer containers are named after them.
inline const char* UILayerName(eUILayer layer) {
    static constexpr std::array<const char*, UILayerCount> names{"Background", "Menu", "Popup", "Top"};
    const int i = static_cast<int>(layer);
    return i >= 0 && i < UILayerCount ? names[static_cast<size_t>(i)] : "";
}

inline bool IsValidUILayer(int value) {
    return value >= 0 && value < UILayerCount;
}

} // namespace tintora
