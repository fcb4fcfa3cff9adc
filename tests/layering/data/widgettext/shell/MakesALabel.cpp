// Creates a label showing the converted serverText, owned by this widget.
auto* label = new QLabel(FromGbk(serverText), this);
