// Adds an entry captioned with the converted `m.caption` to PopupMenu1.
QAction* action = PopupMenu1->addAction(FromGbk(m.caption));
