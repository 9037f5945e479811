#pragma once
// The app's window: portrait-phone shaped by default, resizable. It only composes: the
// scene view at the bottom, and above it whatever layers later stages add (the UI root).
// An image file dropped on it, or pasted (Ctrl+V) where no text field takes the paste, goes
// to the import (PictureIntake).

#include <QWidget>

class QDragEnterEvent;
class QDropEvent;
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

    // Ctrl+V: the clipboard's image or image file, when it holds one.
    void PasteFromClipboard();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QStackedLayout* stack;
    SceneView* sceneView;
};

} // namespace tintora
