// The panes of the ordinary windows that show web pages.  A local page (a file of the program
// folder) shows in a PagePane; remote pages count as unreachable, so a pane keeps what it
// showed.  The Navigate functions answer whether the page arrived: false is the navigation
// error of the pane.
#pragma once

#include <QTextBrowser>

#include <string>

// A read-only pane of the program folder's own pages.  What a page names (a picture, a style
// sheet) loads only from a regular file inside the program folder, relative to the page's own
// folder: nothing of the rest of the disk, no device, nothing remote.
class PagePane : public QTextBrowser {
public:
    explicit PagePane(QWidget* parent);

    // The folder on disk that the shown page's relative names start from.
    void SetPageFolder(const std::string& diskFolder) { pageFolder_ = diskFolder; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::string pageFolder_;
};

// A read-only browser pane at (x, y) of `parent`, w × h.
PagePane* NewWebPane(QWidget* parent, int x, int y, int w, int h);

// Shows the page at a game path (a file of the program folder, GBK text).  A missing file, or
// one outside the program folder, shows the pane's error page and answers false; a web address
// is unreachable: the pane is left alone, false.
bool NavigatePane(PagePane& pane, const std::string& gbkAddress);

// A loaded page's body scrolls "no"; with `noBorder`, the pane has no border either.
void FinishPage(PagePane& pane, bool noBorder);
