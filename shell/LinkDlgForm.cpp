/*
 * A notice box with an information icon, a wrapped text and a link whose text, caption and address
 * SetNotice fills. The link turns red while the mouse moves over it and back to blue as the mouse
 * moves over the rest of the window, since the link and the form both track the mouse; a click
 * opens the stored address.
 */
#include "shell/LinkDlgForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include "platform/Desktop.h"
#include "platform/qt/QtPlainText.h"
#include "shell/LinkLabel.h"
#include "shell/QtText.h"

TLinkDlgForm::TLinkDlgForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    platform::SetPlainWindowTitle(*this, FromGbk("翠岭"));
    setFont(ShellFont(12));
    setFixedSize(279, 100);
    // Without tracking, moves with no button held would never reach mouseMoveEvent, and the link
    // would stay red.
    setMouseTracking(true);
    auto* image = new platform::PlainLabel(this);
    image->setGeometry(8, 16, 32, 32);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label1 = new platform::PlainLabel(this);
    Label1->setGeometry(64, 8, 201, 25);
    Label1->setWordWrap(true);
    Label2 = new LinkLabel(this, 64, 40, "");
    Label2->onClick = [this] { Label2Click(); };
    Label2->onMouseMove = [this] { Label2MouseMove(); };
    auto* ok = new QPushButton(FromGbk("确定"), this);
    ok->setGeometry(88, 64, 100, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TLinkDlgForm::SetNotice(const std::string& text, const std::string& caption,
                             const std::string& url) {
    Label1->setText(FromGbk(text));
    Label2->setText(FromGbk(caption));
    // The link takes its caption's size, so its click area (LinkLabel tests rect() on release)
    // covers just the text.
    Label2->adjustSize();
    // Kept for Label2Click; the caption shown may differ from the address.
    Url = url;
}

void TLinkDlgForm::Label2Click() { platform::OpenUrl(Url); }

// LinkLabel accepts its own moves, so while the mouse is over the link the form's handler does not
// run.
void TLinkDlgForm::Label2MouseMove() { Label2->SetColour(LinkLabel::kRed); }

void TLinkDlgForm::FormMouseMove() { Label2->SetColour(LinkLabel::kBlue); }

// Moves over the text arrive here too: the text takes none of its own.
void TLinkDlgForm::mouseMoveEvent(QMouseEvent*) { FormMouseMove(); }
