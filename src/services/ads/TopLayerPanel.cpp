#include "services/ads/TopLayerPanel.h"

#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"

namespace tintora {

void TopLayerPanel::OnEnable() {
    if (!HasWidget()) {
        QWidget& layer = UIManager::LayerContainer(eUILayer::Top);
        auto* root = new QWidget(&layer); // owned by this component (BaseUI) and the layer
        root->setObjectName(QString::fromStdString(gameObject().GetName()));
        SetWidget(root, true);
        RectTransform::Place(*root, Placement());
        Build(*root);
    }
    BaseUI::OnEnable();
    Widget().raise();
}

} // namespace tintora
