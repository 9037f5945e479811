#pragma once
// The app's window: portrait-phone shaped by default, resizable. It only composes: the
// scene view at the bottom, and above it whatever layers later stages add (the UI root).

#include <QWidget>

class QStackedLayout;

namespace tintora {

class AppContext;
class SceneView;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);

    SceneView& View() { return *sceneView; }
    // Adds a full-window layer above the scene view (transparent where it draws nothing).
    void AddOverlay(QWidget* overlay);

    static constexpr int DefaultWidth = 450;
    static constexpr int DefaultHeight = 800;

private:
    QStackedLayout* stack;
    SceneView* sceneView;
};

} // namespace tintora
