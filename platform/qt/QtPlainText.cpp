#include "platform/qt/QtPlainText.h"

#include <QMenu>
#include <QTextDocument>
#include <QWidget>

namespace platform {

namespace {

// A menu shows "&&" as one "&" and takes a lone "&" as the mark of a mnemonic; a tab would
// start the entry's shortcut column, so it shows as the blank it stands for.
QString MenuCaption(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QLatin1String("&&")).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

}  // namespace

PlainLabel::PlainLabel(QWidget* parent) : PlainLabel(QString(), parent) {}

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setText(text);
}

// A title shows each "[*][*]" as one "[*]" and drops a lone "[*]", the mark of a modified
// document: doubling every one shows them all.
void SetPlainWindowTitle(QWidget& window, const QString& title) {
    QString shown = title;
    window.setWindowTitle(shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

// A tool tip is markup whenever it looks like a tag; made markup on purpose, from the escaped
// text, it shows the characters and nothing else.
void SetPlainToolTip(QWidget& widget, const QString& tip) {
    widget.setToolTip(tip.isEmpty() ? QString() : Qt::convertFromPlainText(tip, Qt::WhiteSpacePre));
}

QAction* AddPlainAction(QMenu& menu, const QString& text) { return menu.addAction(MenuCaption(text)); }

QMenu* AddPlainMenu(QMenu& menu, const QString& title) { return menu.addMenu(MenuCaption(title)); }

}  // namespace platform
