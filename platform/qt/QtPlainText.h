// Text of the ordinary windows shows as its characters.  Left to itself, Qt guesses that a
// label's or a tool tip's text is markup when it looks like a tag, takes "&" in a menu entry as
// a mnemonic and "[*]" in a window title as a placeholder: a server's `<img src="/dev/zero">`
// in a label would read the device, and its link would open a local file.  Every window of the
// program shows text through these, so that no text from a server, a file or the user can be
// read as anything but its characters.  (Message boxes: GameMessageBox; the talk windows'
// conversations are QPlainTextEdit, plain by nature.)
#pragma once

#include <QLabel>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace platform {

// A label whose text is plain, whatever it holds: no markup is read, no link is made, nothing
// is loaded.  It shows a picture like any label.
class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget* parent = nullptr);
    PlainLabel(const QString& text, QWidget* parent);
};

// Titles the window with `title`, every "[*]" of it shown as written.
void SetPlainWindowTitle(QWidget& window, const QString& title);
// The tool tip shows `tip` as its characters; an empty one removes it.
void SetPlainToolTip(QWidget& widget, const QString& tip);
// A menu entry and a submenu captioned with `text`, every "&" of it shown as written.
QAction* AddPlainAction(QMenu& menu, const QString& text);
QMenu* AddPlainMenu(QMenu& menu, const QString& title);

}  // namespace platform
