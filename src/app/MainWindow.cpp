/*
 * Stacks the scene view and any overlays in one window, and feeds dropped or pasted pictures to
 * the import. Both routes ask PictureIntake whether the data holds a usable source and do nothing
 * while the import popup is shown.
 */
#include "app/MainWindow.h"

#include "engine/ui/SceneView.h"
#include "framework/UIManager.h"
#include "screens/import/ImportPopup.h"
#include "screens/import/PictureIntake.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QStackedLayout>

namespace tintora {

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QWidget(parent) {
    setWindowTitle("Tintora");
    setMinimumSize(270, 480);
    resize(DefaultWidth, DefaultHeight);
    stack = new QStackedLayout(this);
    // The default mode shows only the current widget, which would hide the scene view as soon as
    // an overlay is added.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    sceneView = new SceneView(context, this);
    stack->addWidget(sceneView);
    setAcceptDrops(true);
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, [this] { PasteFromClipboard(); });
}

namespace {
// One import at a time: a second picture waits until the popup is closed.
bool ImportOpen() {
    return bool(UIManager::IsSpecificUIShown(ImportPopup::Identifier));
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without acceptance here Qt delivers no drop, so dropEvent runs only for drags that passed
    // this test.
    if (!ImportOpen() && event->mimeData() && PictureIntake::SourceOf(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto source = event->mimeData() ? PictureIntake::SourceOf(*event->mimeData()) : std::nullopt;
    // Asked again, since the popup may have opened while the drag was over the window.
    if (!source || ImportOpen())
        return;
    event->acceptProposedAction();
    PictureIntake::Open(*source);
}

void MainWindow::PasteFromClipboard() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (ImportOpen() || !mime)
        return;
    if (const auto source = PictureIntake::SourceOf(*mime))
        PictureIntake::Open(*source);
}

// The layout makes the overlay a child of this window, which then owns it. Each new overlay goes
// on top of the earlier ones.
void MainWindow::AddOverlay(QWidget* overlay) {
    stack->addWidget(overlay);
    overlay->raise();
    stack->setCurrentWidget(overlay);
}

} // namespace tintora
