// Sets the widget's tool tip to `name`, converted by FromGbk.
void Tip(QWidget* w) { w->setToolTip(FromGbk(name)); }
