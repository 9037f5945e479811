/*
 * Puts a painting scene, a quick tray and keyboard control into a bare window for trying out
 * strokes and masking. RunPaintingDebugView sets up the application and calls Build, which opens
 * the picture and then attaches a component that refits the picture and reads the keys on every
 * update. Gap changes travel back to the window title through an event.
 */
#include "app/PaintingDebugView.h"

#include "app/AppIdentity.h"
#include "app/MainWindow.h"
#include "app/paintdebug/GapControl.h"
#include "colour/ToolButton.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/LifecycleBridge.h"
#include "engine/ui/SceneView.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <iostream>

namespace tintora {

namespace {
// Undo, redo, the bucket and quit from the keyboard, read from the frame's input.
class PaintingDebugKeys : public Component {
public:
    PaintingDebugKeys(PaintingScene paintingScene, QuickRow quickRow)
        : scene(std::move(paintingScene)), row(std::move(quickRow)) {}
    void Update() override {
        FitPicture();
        auto& in = AppContext::Current().GetInput();
        if (in.GetKeyDown(Qt::Key_Z))
            scene.levelManager->Undo();
        if (in.GetKeyDown(Qt::Key_Y))
            scene.levelManager->Redo();
        if (in.GetKeyDown(Qt::Key_B)) {
            // Through the tab, so the row shows the switch.
            if (auto bucket = row.ToolButtonOf(BrushType::Bucket))
                bucket->DoSelect();
        }
        if (in.GetKeyDown(Qt::Key_Escape))
            QApplication::quit();
    }

private:
    // The colouring surface fits the picture into the shape: keep it the largest centred
    // square of the view above the quick tray, whatever the window's shape, so no stroke
    // has to start under the tray.
    void FitPicture() {
        // The rectangle's y counts from the bottom, where the tray sits. With a 450 by 800 view
        // and a tray of 100, h is 700, side is 432, and the square starts at x 9 and y 234. The
        // floor of 1 keeps the side positive when the tray is taller than the view.
        const auto& in = AppContext::Current().GetInput();
        const float w = static_cast<float>(in.ScreenWidth());
        const float tray = static_cast<float>(row.PixelHeight());
        const float h = std::max(static_cast<float>(in.ScreenHeight()) - tray, 1.f);
        const float side = std::min(w, h) * 0.96f;
        scene.shape->SetRect({(w - side) * 0.5f, tray + (h - side) * 0.5f, side, side});
    }

    PaintingScene scene;
    QuickRow row;
};
} // namespace

// Judges by the characters alone: "flower" passes, "flower.png" and "art/flower" do not. It does
// not tell whether the catalogue has such a picture.
bool IsCataloguePictureName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('.') == std::string::npos;
}

std::optional<PaintingDebugView> PaintingDebugView::Build(MainWindow& window, const std::string& textureName,
                                                          std::string* error, std::optional<int> gap) {
    PaintingDebugView view;
    view.scene = PaintingScene::Build();
    // Done before the picture is opened, so that opening already works with the chosen width. A
    // gap of 0 turns closing off; an unset one leaves the masker as it is.
    if (gap) {
        view.scene.masker->SetCloseGaps(*gap > 0);
        view.scene.masker->SetGapWidth(*gap);
    }
    if (!view.scene.OpenPicture(textureName, error))
        return std::nullopt;
    window.View().SetCamera(view.scene.mainCamera);
    // Comes after the picture has opened, so a failed Build leaves no overlay in the window.
    view.row = QuickRow::Build(window);
    auto keys = GameObject::Create("Debug keys");
    // The component keeps its own copies of the scene and the row, since RunPaintingDebugView
    // discards the returned view at once.
    keys->AddComponent<PaintingDebugKeys>(view.scene, view.row);
    auto gaps = keys->AddComponent<GapControl>();
    gaps->masker = view.scene.masker;
    // Becomes null when the window is destroyed, so a late state change does not touch a dead
    // window.
    QPointer<MainWindow> shown(&window);
    auto title = [shown](const std::string& state) {
        if (shown)
            shown->setWindowTitle(QString::fromStdString("Tintora painting debug: " + state));
    };
    gaps->OnStateChanged.Subscribe(title);
    return view;
}

int RunPaintingDebugView(int argc, char** argv, const std::string& textureName, const std::string& dataFolder,
                         std::optional<int> gap) {
    // The order of these locals matters: Qt needs the application before any widget, and the
    // window uses the context. They are destroyed in reverse, the window before the context and
    // the application last.
    QApplication app(argc, argv);
    AppContext context(AppIdentity::Context(dataFolder));
    MainWindow window(context);
    std::string error;
    // Runs before the window is shown, so a wrong name ends with a message and no window.
    if (!PaintingDebugView::Build(window, textureName, &error, gap)) {
        std::cerr << "tintora: cannot open picture '" << textureName << "': " << error << "\n";
        return 1;
    }
    LifecycleBridge lifecycle(context);
    window.show();
    FrameDriver driver(context);
    driver.Start();
    const int code = QApplication::exec();
    // Stops the frames before the window and the context they use go away.
    driver.Stop();
    return code;
}

} // namespace tintora
