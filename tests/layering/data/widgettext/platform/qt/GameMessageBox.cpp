// The game's message box may name the one it replaces.
class GameMessageBox : public QDialog {};  // not a QMessageBox
static_assert(sizeof(QMessageBox) > 0);
