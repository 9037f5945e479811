#pragma once
// The colour system's test rig: a fresh app context with the shipped palettes, a fresh saved
// record, a phone-sized canvas handed to the menu manager, and a stand-in painting screen
// ("ColourHost") that hosts the strip and the colour page and answers the colour system's
// calls the way the painting screen does, recording them. Frames are stepped by hand.

#include "base/ColorPackList.h"
#include "colour/ButtonMoreColor.h"
#include "colour/ColorEvents.h"
#include "colour/ColorItem.h"
#include "colour/ColorMenuHost.h"
#include "colour/ColorPage.h"
#include "colour/ColorPageColorItem.h"
#include "colour/ColorPaletteListView.h"
#include "colour/NewPalettePopup.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseMenu.h"
#include "framework/UIManager.h"
#include "framework/UITemplates.h"
#include "save/GameData.h"
#include "support/UiTestSupport.h"

#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace tintora::test {

class ColourHost : public BaseMenu, public ColorMenuHost {
public:
    Ref<ColorPaletteListView> strip;
    Ref<ButtonMoreColor> more;
    Ref<ColorPage> page;

    std::vector<std::string> calls;
    std::shared_ptr<ColorConfig> lastSelected;
    Color lastColor;

    void Awake() override {
        ColorMenuHost::Register(SelfRef<ColourHost>());
        const auto self = GetGameObjectRef();
        strip = GameObject::Create("ColorPaletteListView", self)->AddComponent<ColorPaletteListView>();
        strip->rectTransform().SetPlacement(AnchoredRect::Fixed({0.5f, 0.f}, {1000.f, 130.f}, {0.f, 300.f}));
        more = GameObject::Create("ButtonMoreColor", self)->AddComponent<ButtonMoreColor>();
        more->rectTransform().SetPlacement(AnchoredRect::Fixed({0.5f, 0.f}, {520.f, 130.f}, {0.f, 120.f}));
        strip->buttonMoreColor = more;
        page = ColorPage::Create(self);
    }

    void OnSelectColor(ColorItem& item) override {
        calls.push_back("select:strip");
        lastSelected = item.Config();
        strip->SetColorPackSelectedIndex(item.PackConfig()->type,
                                         strip->GetCurrentColorPackId(item.PackConfig()->packId));
    }
    void OnSelectColor(ColorPageColorItem& item) override {
        calls.push_back("select:page");
        lastSelected = item.GetColorConfig();
    }
    void FocusColorPack(const std::shared_ptr<ColorPack>& pack, bool isRefresh) override {
        calls.push_back(std::string("focus:") + pack->packId + (isRefresh ? ":refresh" : ""));
        strip->Focus(pack);
        page->Close();
        if (isRefresh)
            ColorEvents::OnRefreshColorPack().Raise();
    }
    void UpdateGradientGenerator(const Color& c) override {
        calls.push_back("slider");
        lastColor = c;
    }
    void OnColorChanged(const Color& c, bool updateMainColor) override {
        calls.push_back(updateMainColor ? "color:main" : "color");
        lastColor = c;
    }
};

class ColourTest : public UiTest {
protected:
    explicit ColourTest(QSize size = {540, 960}) {
        canvas.resize(size);
        UIManager::UseCanvas(canvas);
        GameData::I().SetData("");
        NewPalettePopup::RegisterTemplate();
        UITemplates::Register<ColourHost>("ColourHost");
    }

    // Opens the stand-in painting screen and runs its first frame (first activations).
    ColourHost& OpenHost() {
        auto menu = UIManager::Init("UI/", "ColourHost");
        host = RefCast<ColourHost>(menu);
        ctx.Loop().StepFrames(1);
        return *host;
    }

    void Frames(int n) { ctx.Loop().StepFrames(n); }

    static const ColorPackList& Palettes() { return *ColorPackList::I(); }

    Ref<NewPalettePopup> Editor() {
        return RefCast<NewPalettePopup>(UIManager::IsSpecificUIShown(NewPalettePopup::Name));
    }

    // A left-button drag from `from` to `to` (pixels of `w`) in `steps` moves, delivered as Qt
    // delivers them: to the widget under the press, which keeps the moves and the release.
    static void Drag(QWidget& w, QPoint from, QPoint to, int steps = 6) {
        QWidget* target = w.childAt(from);
        if (!target)
            target = &w;
        const QPoint offset = target->mapFrom(&w, QPoint(0, 0));
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, from + offset);
        for (int i = 1; i <= steps; ++i) {
            const QPointF p(from + offset + (to - from) * i / steps);
            QMouseEvent move(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, to + offset);
    }

    ShownCanvas canvas;
    Ref<ColourHost> host;
};

} // namespace tintora::test
