// Plain kinds, and names that only look like the forbidden ones.
auto* label = new platform::PlainLabel(text, this);
auto* view = new QPlainTextEdit(this);
view->appendPlainText(line);  // not QTextEdit::append, nor setWindowTitle(x)
platform::SetPlainWindowTitle(*this, title);
platform::SetPlainToolTip(*label, tip);
platform::AddPlainAction(menu, caption);
const char* address = "http://example.com/a;b[c]";
int QLabelCount = 0; MyQMessageBoxes boxes; QTextEditor editor;
Label3->setStyleSheet("QLabel { color: blue } QLabel:hover { color: red }");
QLabel* Image1;  QLabel *Image2 = nullptr;
