// Modal windows of the shell.  A modal window runs its own event loop until it ends; the
// result is the dialog's (QDialog::Accepted for OK).  Tests put a hook in its place that plays
// the person in front of the window and answers at once.
#pragma once

#include <functional>

class QDialog;
class QWidget;

// Shows the dialog modally (through the hook when one is installed), centred over its owner's
// window at every showing (CentreOverOwner), and answers its result; the dialog counts as a
// modal window (platform/ModalCount.h) while it is up.
int ShowModal(QDialog& dialog);

// Places the dialog, hidden, centred over its owner's window (the table), or on the screen
// when the owner does not show or there is none; always on the screen.
void CentreOverOwner(QDialog& dialog);
// The same for a window of its own, over `owner`'s window.
void CentreOver(QWidget& window, const QWidget* owner);

// The hook that shows modal windows in place of their own event loop; empty: none.
using ModalHook = std::function<int(QDialog&)>;
void InstallModalHook(ModalHook hook);
