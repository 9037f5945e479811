#include "app/MainWindow.h"

#include "engine/ui/SceneView.h"

#include <QStackedLayout>

namespace tintora {

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QWidget(parent) {
    setWindowTitle("Tintora");
    setMinimumSize(270, 480);
    resize(DefaultWidth, DefaultHeight);
    stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    sceneView = new SceneView(context, this);
    stack->addWidget(sceneView);
}

void MainWindow::AddOverlay(QWidget* overlay) {
    stack->addWidget(overlay);
    overlay->raise();
    stack->setCurrentWidget(overlay);
}

} // namespace tintora
