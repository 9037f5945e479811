#include "screens/game/PaintingStage.h"

#include "engine/core/AppContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Theme.h"
#include "screens/game/PaperRenderer.h"

#include <memory>

namespace tintora {

namespace {

struct StageSlot {
    std::unique_ptr<PaintingStage> stage;
};

StageSlot& Slot() {
    return AppContext::Current().Slot<StageSlot>();
}

// Keeps the shape camera a still copy of the main camera: the same view size every frame
// (before the surface fits itself, late in the frame), and the place and size view
// navigation settles the main camera on after each picture load. Navigation resets the view
// at the load and its first zoom step of the next frame may clamp it, so the copy is taken
// in the next update, after navigation's (this component is made after it).
class ShapeCameraSync : public Component {
public:
    Ref<Camera> main;
    Ref<Camera> still;

    void Awake() override {
        token = LevelManager::OnPreLoad().Subscribe([this] { pending = true; });
    }
    void OnDestroy() override { LevelManager::OnPreLoad().Unsubscribe(token); }
    void Update() override {
        if (!main || !still)
            return;
        if (still->PixelWidth() != main->PixelWidth() || still->PixelHeight() != main->PixelHeight())
            still->SetViewSize(main->PixelWidth(), main->PixelHeight());
        if (pending) {
            pending = false;
            CopyView();
        }
    }
    void CopyView() {
        still->gameObject().SetWorldPosition(main->gameObject().WorldPosition());
        still->orthographicSize = main->orthographicSize;
    }

private:
    Event<>::Token token = 0;
    bool pending = true;
};

} // namespace

bool PaintingStage::Exists() {
    return static_cast<bool>(Slot().stage);
}

PaintingStage& PaintingStage::Ensure() {
    StageSlot& slot = Slot();
    if (!slot.stage) {
        slot.stage = std::make_unique<PaintingStage>();
        slot.stage->Build();
    }
    return *slot.stage;
}

void PaintingStage::Build() {
    scene = PaintingScene::Build();
    const Color background = Theme::Default().background;
    scene.mainCamera->backgroundColor = background;

    // White paper under the paint, turning and scaling with the picture.
    auto paperObject = GameObject::Create("Paper", scene.paintableSprite->GetGameObjectRef());
    paper = paperObject->AddComponent<PaperRenderer>();
    paper->bounds = scene.pictureRenderer->LocalBounds();
    paper->sortingOrder = -1;

    auto navigationObject = GameObject::Create("Navigation");
    navigation = navigationObject->AddComponent<ZoomAndPan2>();
    navigation->mainCamera = scene.mainCamera;
    navigation->paintable = scene.paintableSprite->GetGameObjectRef();
    navigation->paintableSprite = scene.paintableSprite;

    auto shapeObject = GameObject::Create("ShapeCamera");
    shapeCamera = shapeObject->AddComponent<Camera>();
    shapeCamera->SetEnabled(false); // maps points only; draws nothing
    auto sync = shapeObject->AddComponent<ShapeCameraSync>();
    sync->main = scene.mainCamera;
    sync->still = shapeCamera;
    scene.coloringBook->SetWorldCamera(shapeCamera);
    // What the panels leave free is what is in view; the picture fills it as fitted.
    navigation->visibleShape = scene.shape;
    navigation->fitView = shapeCamera;
}

} // namespace tintora
