// A screen's window on the desktop: its size at run time, its back colour,
// its pointer and its owner.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/controls.h"
#include "platform/qt/paint.h"
#include "platform/qt/screen_window.h"
#include "platform/screen.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

using detail::windowOf;

class ScreenWindowTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    std::unique_ptr<Screen> screen = std::make_unique<Screen>(rt.runtime(), "test", "Test", 6000, 4500);
};

TEST_F(ScreenWindowTest, AScreenChangesSizeKeepingItsLeftAndTop) {
    Button& far = screen->button("far", {7500, 300, 1000, 500}, {.caption = "Far"});
    int clicks = 0;
    far.onClick = [&] { ++clicks; };
    screen->show();
    windowOf(*screen)->move(120, 80);

    struct Step {
        Twips width, height;
        QSize pixels;
    };
    for (const Step& s : {Step{9000, 4500, {600, 300}}, Step{9000, 1500, {600, 100}}, Step{3000, 2250, {200, 150}}}) {
        screen->setWidth(s.width);
        screen->setHeight(s.height);
        EXPECT_EQ(testkit::grab(*screen).size(), s.pixels);
        EXPECT_EQ(windowOf(*screen)->pos(), QPoint(120, 80));
        EXPECT_EQ(screen->width(), s.width);
        EXPECT_EQ(screen->height(), s.height);
    }
    // What the wider area holds is there for the player.
    screen->setWidth(9000);
    testkit::click(far);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenWindowTest, TheBackColourShowsWhereNothingElseLies) {
    screen->label("patch", {0, 0, 1500, 1500}, {.back = Rgb{0, 0, 255}});
    screen->setBackColor({255, 192, 192});
    screen->show();
    QImage image = testkit::grab(*screen);
    EXPECT_EQ(testkit::pixel(image, 50, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(testkit::pixel(image, 300, 200), (Rgb{255, 192, 192}));
    screen->setBackColor({0, 128, 0});
    screen->setWidth(9000);
    image = testkit::grab(*screen);
    EXPECT_EQ(testkit::pixel(image, 590, 200), (Rgb{0, 128, 0}));
}

TEST_F(ScreenWindowTest, TheScreensPointerShowsWhereNoControlLiesOrAControlIsDisabled) {
    screen->picture("plain", {0, 0, 1500, 1500}, {});
    screen->picture("off", {6000, 0, 1500, 1500}, {.cursor = "cube", .enabled = false});
    Picture& late = screen->picture("late", {0, 3000, 1500, 1500}, {.cursor = "cube", .visible = false, .enabled = false});
    Frame& box = screen->frame("box", {3000, 3000, 3000, 1500}, {.visible = false});
    box.button("inside", {0, 0, 1500, 1500}, {.caption = "In"});
    Picture& changed = box.picture("changed", {1500, 0, 1500, 1500}, {.cursor = "hand"});
    screen->setCursor("hand");
    screen->show();
    // Enabled while hidden, it shows its own pointer once shown.
    late.setEnabled(true);
    late.setVisible(true);
    // So do the controls of a frame shown later, as they are now.
    changed.setCursor("cube");
    box.setVisible(true);
    QWidget* viewport = windowOf(*screen)->viewport();
    const QCursor hand = detail::cursorFor("hand");
    const QCursor cube = detail::cursorFor("cube");
    const QCursor arrow(Qt::ArrowCursor);
    struct Spot {
        Twips x, y;
        QCursor shown;
    };
    const std::vector<Spot> spots = {{1500, 2250, hand}, {750, 750, arrow},  {4500, 750, hand},  {6750, 750, hand},
                                     {750, 3750, cube},  {3750, 3750, hand}, {5250, 3750, cube}};
    for (const Spot& s : spots) {
        testkit::moveTo(*screen, s.x, s.y);
        EXPECT_TRUE(viewport->cursor() == s.shown) << s.x << "," << s.y;
    }
    // A disabled screen shows its own pointer all over.
    screen->setEnabled(false);
    for (const Spot& s : spots) {
        testkit::moveTo(*screen, s.x, s.y);
        EXPECT_TRUE(viewport->cursor() == hand) << "disabled, " << s.x << "," << s.y;
    }
}

TEST_F(ScreenWindowTest, ADialogStaysAboveItsOwnerAndOpensCentredOnItOrOnTheDesktop) {
    Screen dialog(rt.runtime(), "dialog", "Dialog", 3000, 1500);
    Screen box(rt.runtime(), "box", "Box", 3000, 1500);
    screen->show();
    windowOf(*screen)->move(200, 100);
    dialog.setOwner(screen.get());
    dialog.setCentre(Screen::Centre::OnOwner);
    box.setOwner(screen.get());
    dialog.show();
    box.show();
    for (const Screen* owned : {&dialog, &box}) {
        EXPECT_EQ(windowOf(*owned)->windowHandle()->transientParent(), windowOf(*screen)->windowHandle());
        // Window managers on X see the owner only on a window of the dialog kind.
        EXPECT_EQ(windowOf(*owned)->windowType(), Qt::Dialog);
    }
    const QRect owner = windowOf(*screen)->geometry();
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NE(desktop.center(), owner.center()) << "the two places differ";
    EXPECT_EQ(windowOf(dialog)->geometry(), QRect(owner.topLeft() + QPoint(100, 100), QSize(200, 100)));
    EXPECT_EQ(windowOf(box)->geometry().center(), desktop.center());

    // The owner may go first.
    screen->discard();
    testkit::settle();
    EXPECT_EQ(windowOf(dialog)->windowHandle()->transientParent(), nullptr);
    dialog.hide();
    dialog.show();
    EXPECT_TRUE(dialog.visible());
}

// What each window asks for in its title bar. No screen changes size, so
// none asks for a maximise button, which would do nothing.
TEST_F(ScreenWindowTest, DialogsAndBoxesOfferTheirCloseBoxAloneAndMainScreensMinimiseToo) {
    Screen dialog(rt.runtime(), "dialog", "Dialog", 3000, 1500);
    Screen box(rt.runtime(), "box", "Box", 3000, 1500);
    dialog.setOwner(screen.get());
    box.setBox(true);
    // Its owner gone, a dialog stays a box.
    Screen orphan(rt.runtime(), "orphan", "Orphan", 3000, 1500);
    orphan.setOwner(screen.get());
    orphan.setOwner(nullptr);
    constexpr Qt::WindowFlags kMinMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    for (Screen* s : {&dialog, &box, &orphan}) {
        s->show();
        const Qt::WindowFlags flags = windowOf(*s)->windowHandle()->flags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << s->name();
        EXPECT_FALSE(flags & kMinMax) << s->name();
    }
    screen->show();
    const Qt::WindowFlags flags = windowOf(*screen)->windowHandle()->flags();
    EXPECT_EQ(flags & kMinMax, Qt::WindowMinimizeButtonHint) << "a main screen offers minimise alone of the two";
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(ScreenWindowTest, AHeldScreenBroughtForwardOrClickedHandsTheKeyboardToItsDialog) {
    Screen dialog(rt.runtime(), "dialog", "Dialog", 3000, 1500);
    TextBox& box = dialog.textBox("box", {150, 150, 2000, 400}, {});
    screen->show();
    dialog.setOwner(screen.get());
    dialog.setInitialFocus(&box);
    dialog.show();
    screen->setEnabled(false);
    ASSERT_EQ(testkit::activeScreen({screen.get(), &dialog}), &dialog);

    windowOf(*screen)->activateWindow();
    EXPECT_EQ(testkit::activeScreen({screen.get(), &dialog}), &dialog) << "brought forward";
    testkit::typeOnKeyboard(QStringLiteral("Ze"));
    testkit::clickAt(*screen, 300, 300);
    EXPECT_EQ(testkit::activeScreen({screen.get(), &dialog}), &dialog) << "clicked";
    testkit::typeOnKeyboard(QStringLiteral("d"));
    EXPECT_EQ(box.text(), "Zed");

    // Given back, the screen keeps the keyboard it is given.
    screen->setEnabled(true);
    windowOf(*screen)->activateWindow();
    EXPECT_EQ(testkit::activeScreen({screen.get(), &dialog}), screen.get());
}

TEST_F(ScreenWindowTest, KeysThatReachAHeldScreenGoToItsDialogInTheOrderTyped) {
    Screen dialog(rt.runtime(), "dialog", "Dialog", 3000, 1500);
    TextBox& box = dialog.textBox("box", {150, 150, 2000, 400}, {});
    screen->show();
    ASSERT_EQ(testkit::activeScreen({screen.get()}), screen.get());
    dialog.setOwner(screen.get());
    dialog.setInitialFocus(&box);
    dialog.show();
    screen->setEnabled(false);
    // Typed before the window system has moved the keyboard to the dialog.
    ASSERT_FALSE(windowOf(dialog)->isActiveWindow());
    testkit::typeText(*screen, QStringLiteral("Ze"));
    ASSERT_EQ(testkit::activeScreen({screen.get(), &dialog}), &dialog);
    // And after, should the window system still send keys to the screen.
    testkit::typeText(*screen, QStringLiteral("d"));
    EXPECT_EQ(box.text(), "Zed");
}

}  // namespace
}  // namespace tumbrix::platform
