/*
 * Builds one container per layer and hands them out by layer. They are created in enum order
 * because later siblings draw above earlier ones.
 */
#include "framework/UIRoot.h"

#include "engine/ui/PassThroughPanel.h"
#include "engine/ui/RectTransform.h"

namespace tintora {

UIRoot::UIRoot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("UIRoot"));
    for (int i = 0; i < UILayerCount; ++i) {
        auto* layer = new PassThroughPanel(this); // owned by this widget
        layer->setObjectName(QString::fromLatin1(UILayerName(static_cast<eUILayer>(i))));
        RectTransform::Place(*layer, AnchoredRect::Stretch());
        layers[static_cast<size_t>(i)] = layer;
    }
}

QWidget* UIRoot::Layer(eUILayer layer) const {
    const int i = static_cast<int>(layer);
    // A value outside the enum yields nullptr instead of an index past the array.
    return IsValidUILayer(i) ? layers[static_cast<size_t>(i)] : nullptr;
}

} // namespace tintora
