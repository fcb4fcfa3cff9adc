Memo1(new QTextEdit(this)), Memo2(new QPlainTextEdit(this)) {
