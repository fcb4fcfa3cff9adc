#include "shell/Modal.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

#include "platform/ModalCount.h"

namespace {

ModalHook gHook;

const QWidget* OwnerWindow(const QDialog& dialog) {
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

// The owner's window while it shows, else the available area of its screen (the first screen
// for a dialog without an owner).
QRect CentringArea(const QWidget* owner) {
    if (owner && owner->isVisible()) return QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves `placed` inside the available area of the screen under its centre.
void KeepOnScreen(QRect& placed, const QWidget* owner) {
    const QScreen* screen = QGuiApplication::screenAt(placed.center());
    if (!screen) screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect inside = screen->availableGeometry();
    placed.moveLeft(std::clamp(placed.left(), inside.left(),
                               std::max(inside.left(), inside.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), inside.top(),
                              std::max(inside.top(), inside.bottom() + 1 - placed.height())));
}

}  // namespace

// Qt centres a dialog as it shows, but moves it only where it thinks the dialog is not
// already: once a window manager has moved the hidden window (openbox, letting the window go,
// can leave it at (0, 0), which Qt's window takes and the dialog does not), the next showing
// stands where the window manager left it.  And Qt's guess at a frame the dialog may not have
// puts even the first showing up to 40 pixels above the centre.  Every showing is placed here
// instead, by an explicit geometry, which Qt hands to the window system at the showing
// whatever it thought before.
void CentreOver(QWidget& window, const QWidget* owner) {
    const QRect area = CentringArea(owner);
    if (area.isEmpty()) return;
    window.ensurePolished();
    // A window of no fixed size is measured as its showing would measure it, and stays free to
    // be measured again at the next showing.
    const bool sized = window.testAttribute(Qt::WA_Resized);
    if (!sized) window.adjustSize();
    QRect placed(area.x() + (area.width() - window.width()) / 2,
                 area.y() + (area.height() - window.height()) / 2, window.width(), window.height());
    KeepOnScreen(placed, owner);
    window.setGeometry(placed);
    window.setAttribute(Qt::WA_Resized, sized);
}

void CentreOverOwner(QDialog& dialog) { CentreOver(dialog, OwnerWindow(dialog)); }

int ShowModal(QDialog& dialog) {
    CentreOverOwner(dialog);
    platform::ModalScope modal;
    return gHook ? gHook(dialog) : dialog.exec();
}

void InstallModalHook(ModalHook hook) { gHook = std::move(hook); }
