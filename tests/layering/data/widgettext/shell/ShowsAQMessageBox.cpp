// Shows a warning box with no parent, caption "c" and `text`.
void Warn() { QMessageBox::warning(nullptr, "c", text); }
