// Keyboard and screen-reader use of the toolkit: Tab order by position, arrows among
// siblings, Enter and Space pressing, a ring shown only after the keyboard moved focus,
// focus following screens and popups as the menu manager opens and closes them, and the
// names, roles and actions buttons show to Qt's accessibility.

#include "TestMenus.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Localization.h"
#include "engine/ui/MemoryLocalization.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "framework/UIManager.h"
#include "support/UiTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace tintora;
using namespace tintora::test;

namespace {

class KeyboardNavigationTest : public UiTest {
protected:
    KeyboardNavigationTest() {
        canvas.resize(540, 960);
        canvas.show();
        QApplication::setActiveWindow(&canvas);
        canvas.setFocus();
    }

    // A button named `name` at pixel rectangle `r` of `parent`.
    RoundButton* Button(QWidget& parent, const char* name, QRect r) {
        auto* b = new RoundButton(&parent);
        b->setObjectName(QString::fromLatin1(name));
        b->SetCaption(QString::fromLatin1(name));
        b->setGeometry(r);
        b->show();
        return b;
    }
    // As the window delivers a key: to the focused widget, else to the window itself.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &canvas;
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : to, &release);
    }
    static std::string Focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "";
    }
    std::vector<std::string> TabWalk(int steps, int key = Qt::Key_Tab) {
        std::vector<std::string> out;
        for (int i = 0; i < steps; ++i) {
            Key(key);
            out.push_back(Focused());
        }
        return out;
    }
    KeyboardNavigator& Nav() { return canvas.Navigator(); }

    UICanvas canvas;
};

using Names = std::vector<std::string>;

TEST_F(KeyboardNavigationTest, TabFollowsReadingOrderNotCreationOrderAndWraps) {
    // Made out of order; a row is a row even when its controls' tops differ a little.
    Button(canvas, "bottom", {20, 600, 100, 60});
    Button(canvas, "topRight", {300, 20, 100, 60});
    Button(canvas, "topLeft", {20, 30, 100, 60});
    Button(canvas, "middle", {150, 300, 100, 60});
    auto* hidden = Button(canvas, "hidden", {150, 400, 100, 60});
    hidden->hide();
    auto* disabled = Button(canvas, "disabled", {150, 500, 100, 60});
    disabled->setEnabled(false);
    Button(canvas, "clipped", {-300, 700, 100, 60}); // wholly off the canvas

    EXPECT_EQ(TabWalk(5), (Names{"topLeft", "topRight", "middle", "bottom", "topLeft"}));
    EXPECT_EQ(TabWalk(2, Qt::Key_Backtab), (Names{"bottom", "middle"}));
}

TEST_F(KeyboardNavigationTest, TabStaysInsideTheScope) {
    auto* screen = new QWidget(&canvas);
    screen->setGeometry(canvas.rect());
    screen->show();
    Button(*screen, "under", {20, 20, 100, 60});
    auto* popup = new QWidget(&canvas);
    popup->setGeometry(100, 300, 340, 300);
    popup->show();
    Button(*popup, "ok", {20, 200, 100, 60});
    Button(*popup, "cancel", {180, 200, 100, 60});
    Nav().SetScope(popup);
    EXPECT_EQ(TabWalk(3), (Names{"ok", "cancel", "ok"}));
    delete popup; // a scope that is gone falls back to the whole canvas
    EXPECT_EQ(TabWalk(1), (Names{"under"}));
}

TEST_F(KeyboardNavigationTest, ArrowsMoveToTheNearestSiblingInTheirDirectionAndStopAtTheEdge) {
    // A 3 x 2 grid of cells, and a button outside it that arrows never reach.
    auto* grid = new QWidget(&canvas);
    grid->setGeometry(0, 200, 540, 400);
    grid->show();
    const char* names[] = {"a1", "a2", "a3", "b1", "b2", "b3"};
    for (int i = 0; i < 6; ++i)
        Button(*grid, names[i], {20 + (i % 3) * 170, 20 + (i / 3) * 170, 150, 150});
    Button(canvas, "outside", {20, 20, 100, 60});
    Nav().Focus(grid->findChild<QWidget*>("a1"));
    struct Step {
        int key;
        const char* lands;
    };
    const Step steps[] = {{Qt::Key_Right, "a2"}, {Qt::Key_Right, "a3"}, {Qt::Key_Right, "a3"},
                          {Qt::Key_Down, "b3"},  {Qt::Key_Down, "b3"},  {Qt::Key_Left, "b2"},
                          {Qt::Key_Up, "a2"},    {Qt::Key_Up, "a2"},    {Qt::Key_Left, "a1"}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.lands) << "key " << s.key;
    }
}

TEST_F(KeyboardNavigationTest, EnterAndSpacePressTheFocusedButton) {
    auto* b = Button(canvas, "b", {20, 20, 100, 60});
    int clicks = 0;
    QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Key(Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
}

TEST_F(KeyboardNavigationTest, TheRingShowsOnlyAfterKeyboardNavigationUntilThePointerIsUsed) {
    auto* b = Button(canvas, "b", {100, 100, 100, 60});
    Button(canvas, "c", {300, 100, 100, 60});
    b->setFocus(Qt::OtherFocusReason); // focus a program gives shows no ring
    EXPECT_FALSE(Nav().Ring().isVisible());
    Key(Qt::Key_Tab);
    ASSERT_TRUE(Nav().Ring().isVisible());
    EXPECT_EQ(Nav().Ring().Target()->objectName(), "c");
    EXPECT_TRUE(Nav().Ring().geometry().contains(Nav().Ring().Target()->geometry()));
    // It follows a control that moves (a slide, a scroll).
    Nav().Ring().Target()->move(300, 400);
    EXPECT_TRUE(Nav().Ring().geometry().contains(Nav().Ring().Target()->geometry()));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
    EXPECT_FALSE(Nav().Ring().isVisible());
}

class MenuFocusTest : public KeyboardNavigationTest {
protected:
    MenuFocusTest() {
        RegisterTestMenus();
        UIManager::UseCanvas(canvas);
    }
    // Adds a row of buttons to an open menu (the test screens have none of their own).
    void Fill(const Ref<BaseMenu>& menu, const std::vector<const char*>& names) {
        int x = 20;
        for (const char* name : names) {
            Button(menu->Widget(), name, {x, 300, 100, 60});
            x += 120;
        }
    }
};

TEST_F(MenuFocusTest, APopupTakesFocusOnItsFirstControlAndGivesItBackWhenItCloses) {
    auto screen = UIManager::Show("A");
    Fill(screen, {"one", "two"});
    TabWalk(2);
    ASSERT_EQ(Focused(), "two");
    auto popup = UIManager::GetMenu("P1", true);
    Fill(popup, {"yes", "no"});
    UIManager::Show("P1");
    QCoreApplication::processEvents(); // focus moves once the popup is built
    EXPECT_EQ(Focused(), "yes");
    EXPECT_EQ(TabWalk(2), (Names{"no", "yes"}));
    popup->Hide();
    EXPECT_EQ(Focused(), "two");
}

TEST_F(MenuFocusTest, WithThePointerInUseAPopupLeavesNoFocusOnTheCoveredScreen) {
    auto screen = UIManager::Show("A");
    Fill(screen, {"one"});
    screen->Widget().findChild<QWidget*>("one")->setFocus(Qt::OtherFocusReason);
    auto popup = UIManager::GetMenu("P1", true);
    Fill(popup, {"yes"});
    UIManager::Show("P1");
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &canvas); // Space cannot press "one" under the popup
    EXPECT_FALSE(Nav().Ring().isVisible());
}

} // namespace

namespace {

// What a screen reader reads of the toolkit's buttons.
class ButtonAccessibleTest : public UiTest {
protected:
    ButtonAccessibleTest() {
        table->SetTerm("English", "Undo", "Undo");
        table->SetTerm("German", "Undo", "Rückgängig");
        table->SetTerm("English", "Cat_Animals", "Animals");
        table->SetTerm("German", "Cat_Animals", "Tiere");
        Localization::Install(table);
    }
    static QString Name(QWidget& w) {
        return QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name);
    }
    std::shared_ptr<MemoryLocalization> table = std::make_shared<MemoryLocalization>("English");
};

TEST_F(ButtonAccessibleTest, NamesComeFromTheTermTheCaptionOrTheLabelsInsideInTheUsersLanguage) {
    QWidget root;
    root.resize(400, 400);
    RoundButton icon(&root); // an icon-only button with a name term
    icon.SetAccessibleTerm("Undo");
    RoundButton captioned(&root);
    captioned.SetCaptionTerm("Cat_Animals");
    RoundButton card(&root); // a card: its labels, top to bottom, name it
    card.setGeometry(0, 0, 300, 300);
    auto* below = new TextLabel(&card);
    below->setGeometry(0, 200, 300, 40);
    below->SetText(QStringLiteral("12 pictures"));
    auto* title = new TextLabel(&card);
    title->setGeometry(0, 20, 300, 40);
    title->SetTerm("Cat_Animals");
    EXPECT_EQ(Name(icon), QStringLiteral("Undo"));
    EXPECT_EQ(Name(captioned), QStringLiteral("Animals"));
    EXPECT_EQ(Name(card), QStringLiteral("Animals, 12 pictures"));
    table->SetCurrentLanguage("German");
    EXPECT_EQ(Name(icon), QStringLiteral("Rückgängig"));
    EXPECT_EQ(Name(captioned), QStringLiteral("Tiere"));
    EXPECT_EQ(Name(card), QStringLiteral("Tiere, 12 pictures"));
}

TEST_F(ButtonAccessibleTest, RoleStateAndPressAction) {
    RoundButton button;
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&button);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_TRUE(a->state().focusable);
    ASSERT_TRUE(a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    button.setCheckable(true);
    button.setChecked(true);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_TRUE(a->state().checked);
}

} // namespace

namespace {

// Screen readers hear of a popup opening: its title goes to the status line. (The name
// change and alert it signals reach no handler offscreen, where Qt's accessibility is off.)
TEST_F(MenuFocusTest, AnOpeningPopupIsAnnouncedByItsTitle) {
    UIManager::Show("A");
    auto popup = UIManager::GetMenu("P1", true);
    auto* body = new TextLabel(&popup->Widget());
    body->setGeometry(20, 400, 300, 40);
    body->SetText(QStringLiteral("Your painting is kept in My Works"));
    auto* title = new TextLabel(&popup->Widget());
    title->setGeometry(20, 300, 300, 40);
    title->SetText(QStringLiteral("Saved"));
    body->show();
    title->show();
    EXPECT_TRUE(canvas.Announcer().LastMessage().isEmpty()) << "a screen, not a popup, says nothing";
    UIManager::Show("P1");
    EXPECT_EQ(canvas.Announcer().LastMessage(), QStringLiteral("Saved"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&canvas.Announcer())->text(QAccessible::Name),
              QStringLiteral("Saved"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&canvas.Announcer())->role(), QAccessible::StatusBar);
}

} // namespace
