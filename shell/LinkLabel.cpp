/*
 * Makes the shell's labels: NewLabel places a plain label from GBK text at its natural size, and
 * LinkLabel makes a plain label a clickable link whose colour is set through its palette.
 */
#include "shell/LinkLabel.h"

#include <QMouseEvent>

#include "shell/QtText.h"

QLabel* NewLabel(QWidget* parent, int x, int y, std::string_view gbkText, int fontPixels) {
    auto* label = new platform::PlainLabel(FromGbk(gbkText), parent);
    label->setFont(ShellFont(fontPixels));
    label->move(x, y);
    // Sized after the font and text are set, so the size fits both.
    label->adjustSize();
    return label;
}

LinkLabel::LinkLabel(QWidget* parent, int x, int y, std::string_view gbkText)
    : PlainLabel(FromGbk(gbkText), parent) {
    QFont font = ShellFont(12);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    SetColour(kBlue);
    move(x, y);
    adjustSize();
}

void LinkLabel::SetColour(QRgb rgb) {
    colour_ = rgb;
    QPalette palette = this->palette();
    // WindowText is the role a QLabel draws its text in.
    palette.setColor(QPalette::WindowText, QColor(rgb));
    setPalette(palette);
}

// The press is taken, so its release comes here.
void LinkLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release inside the label counts, so pressing and then leaving the label before
    // release gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) onMouseMove();
    // Accepted so that the move does not also go to the parent window.
    event->accept();
}
