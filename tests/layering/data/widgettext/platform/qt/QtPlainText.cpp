// The plain kinds themselves may reach the widgets' own calls.
PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}
void SetPlainWindowTitle(QWidget& window, const QString& title) { window.setWindowTitle(title); }
void SetPlainToolTip(QWidget& widget, const QString& tip) { widget.setToolTip(tip); }
QAction* AddPlainAction(QMenu& menu, const QString& text) { return menu.addAction(text); }
