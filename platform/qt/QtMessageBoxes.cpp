#include "platform/qt/QtMessageBoxes.h"

#include <QApplication>

#include "platform/qt/GameMessageBox.h"
#include "platform/qt/QtGameWindow.h"

namespace platform {

namespace {

// A window a box may stand over: one that is on the screen now.  The active window can be a
// dialog that is closing or already hidden (the start notice, the exit window), most of all on
// a desktop without a window manager; a box over it would be placed by a window nobody sees.
QWidget* Shown(QWidget* window) { return window && window->isVisible() ? window : nullptr; }

QWidget* ShownGameWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<QtGameWindow*>(widget) && widget->isVisible()) return widget;
    return nullptr;
}

// The box stands over the window asked for when it shows, else over the shown game window,
// else over whatever window is active and shown; with none it stands on its own.
QWidget* OwnerOf(MbOwner owner) {
    QWidget* active = Shown(QApplication::activeWindow());
    QWidget* game = ShownGameWindow();
    QWidget* first = owner == MbOwner::MainWindow ? game : active;
    QWidget* second = owner == MbOwner::MainWindow ? active : game;
    return first ? first : second;
}

}  // namespace

MbResult QtMessageBoxes::Show(const MessageBoxRequest& request) {
    GameMessageBox box(request, OwnerOf(request.owner));
    return box.Run();
}

}  // namespace platform
