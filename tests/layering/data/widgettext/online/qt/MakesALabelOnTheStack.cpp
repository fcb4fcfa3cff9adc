// Builds two labels on the stack, the first showing `text`.
void Show() {
    QLabel label(text);
    QLabel other;
}
