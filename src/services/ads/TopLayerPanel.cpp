#include "services/ads/TopLayerPanel.h"

#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"

namespace tintora {

QWidget& TopLayerPanel::Host() const {
    return UIManager::LayerContainer(eUILayer::Top);
}

void TopLayerPanel::OnEnable() {
    // Enabled by a teardown (a screen announcing its close as the scene goes): the top layer
    // may be gone with the window, and nothing would see the panel anyway.
    if (UIManager::IsShuttingDown())
        return;
    if (!HasWidget()) {
        auto* root = new QWidget(&Host()); // owned by this component (BaseUI) and the host
        root->setObjectName(QString::fromStdString(gameObject().GetName()));
        SetWidget(root, true);
        RectTransform::Place(*root, Placement());
        Build(*root);
    }
    BaseUI::OnEnable();
    Widget().raise();
}

} // namespace tintora
