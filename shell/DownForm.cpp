/*
 * The download progress box. It closes neither by Escape nor by a close request until bCancelled
 * is set, which only Button1Click and Finish do, each before calling close(). The downloader
 * updates the text and the bar through SetLabel and SetProgress; cancelling also calls
 * abortTransfer when one has been set.
 */
#include "shell/DownForm.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "platform/qt/QtPlainText.h"
#include "shell/QtText.h"

TDownForm::TDownForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    platform::SetPlainWindowTitle(*this, FromGbk("游戏下载"));
    setFont(ShellFont(12));
    setFixedSize(241, 102);
    Label1 = new platform::PlainLabel(FromGbk("正在获取文件信息"), this);
    Label1->setGeometry(16, 16, 209, 17);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(16, 40, 209, 17);
    // The bar takes percents: SetProgress(50) fills half of it.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    Button1 = new QPushButton(FromGbk("取消"), this);
    Button1->setGeometry(72, 72, 97, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TDownForm::SetLabel(const std::string& gbkText) { Label1->setText(FromGbk(gbkText)); }

void TDownForm::SetProgress(int percent) { ProgressBar1->setValue(percent); }

void TDownForm::Button1Click() {
    // Set before close() so that closeEvent lets this close through.
    bCancelled = true;
    if (abortTransfer) abortTransfer();
    close();
}

void TDownForm::Finish() {
    bCancelled = true;
    close();
}

void TDownForm::reject() {
    // Escape arrives here and is ignored while the transfer is under way.
    if (bCancelled) QDialog::reject();
}

void TDownForm::closeEvent(QCloseEvent* event) {
    // Any close before bCancelled is refused, so the box stays up until the transfer ends or is
    // cancelled.
    if (bCancelled)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
