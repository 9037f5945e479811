#include "painting/BrushManager.h"

namespace tintora {

void BrushManager::EnableBrush() {
    if (brushContainer)
        brushContainer->SetActive(true);
}

void BrushManager::DisableBrush() {
    if (brushContainer)
        brushContainer->SetActive(false);
}

} // namespace tintora
