/*
 * Builds the pop-up window with a page pane filling it; ShowPage hands web addresses to the
 * desktop's browser and shows other pages here.
 */
#include "shell/PopForm.h"


#include "platform/Desktop.h"
#include "platform/qt/QtPlainText.h"
#include "shell/QtText.h"
#include "shell/WebPane.h"

TPopForm::TPopForm() : QWidget(nullptr, Qt::Window) {
    platform::SetPlainWindowTitle(*this, FromGbk("澄枫广告"));
    resize(652, 480);
    CppWebBrowser1 = NewWebPane(this, 0, 0, width(), height());
}

void TPopForm::ShowPage(const std::string& gbkAddress) {
    if (platform::IsWebAddress(gbkAddress)) {
        platform::OpenUrl(gbkAddress);
        return;
    }
    // When the page can't be read, the window still shows, now with the pane's error page.
    if (NavigatePane(*CppWebBrowser1, gbkAddress)) FinishPage(*CppWebBrowser1, true);
    show();
}

void TPopForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    CppWebBrowser1->setGeometry(rect());
}
