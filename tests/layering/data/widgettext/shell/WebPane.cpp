// The page pane shows the program's own pages as markup.
PagePane::PagePane(QWidget* parent) : QTextBrowser(parent) { setOpenExternalLinks(false); }
void Show(PagePane& pane, const QString& page) { pane.setHtml(page); }
