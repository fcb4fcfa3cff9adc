/*
 * A private talk window with one peer, where Memo1 holds the read-only conversation and Memo2 the
 * input. Send or Enter encodes the input as a CsTalk record for the peer and hands it to
 * SendLobbyRecord. The window then echoes either the text or a failure line into the conversation.
 * Closing the window posts WM_TALKCLOSED with the peer's name.
 */
#include "online/qt/TalkForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "online/GameMsgClient.h"
#include "online/Lobby.h"
#include "online/MainWindowNotices.h"
#include "platform/qt/QtGbk.h"
#include "platform/qt/QtPlainText.h"

namespace {

// A limit in GBK bytes, while kMaxInput counts characters: 60 Chinese characters make 120 GBK
// bytes, and only the first 100 of those bytes are sent.
constexpr std::size_t kTalkBytes = 100;

}  // namespace

TTalkForm::TTalkForm(const std::string& gbkPeer)
    : QWidget(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Memo1(new QPlainTextEdit(this)),
      Button1(new QPushButton(platform::FromGbk("发送"), this)),
      Button2(new QPushButton(platform::FromGbk("关闭"), this)),
      Memo2(new QPlainTextEdit(this)),
      Label1(new platform::PlainLabel(this)),
      peer_(gbkPeer) {
    // The title is joined from GBK pieces and converted to text once.
    platform::SetPlainWindowTitle(*this, platform::FromGbk("与 " + gbkPeer + " 交谈中..."));
    setFixedSize(360, 300);
    Memo1->setGeometry(8, 8, 344, 190);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setGeometry(8, 206, 344, 50);
    Button1->setGeometry(200, 264, 70, 26);
    Button2->setGeometry(282, 264, 70, 26);
    Label1->setGeometry(8, 264, 180, 26);
    // Memo2's key presses go through eventFilter, where Enter sends the text instead of starting a
    // new line.
    Memo2->installEventFilter(this);
    QObject::connect(Button1, &QPushButton::clicked, [this] { Button1Click(); });
    QObject::connect(Button2, &QPushButton::clicked, [this] { close(); });
}

void TTalkForm::AddLine(const std::string& gbkLine) { Memo1->appendPlainText(platform::FromGbk(gbkLine)); }

// An empty input is refused with a system line; a longer text goes out cut to 100 bytes and
// shows whole.  A text that could not go out (the link is down) says so and stays in the input.
void TTalkForm::Button1Click() {
    const std::string text = platform::ToGbk(Memo2->toPlainText());
    if (text.empty()) {
        AddLine("[系统消息] 请不要发送空消息");
        AddLine("");
    } else if (!SendLobbyRecord(Encode(CsTalk{peer_, text.substr(0, kTalkBytes)}))) {
        AddLine(kTalkNotSentLine);
        AddLine("");
        Memo2->setFocus();
        return;
    } else {
        AddLine("[我说]: " + text);
        AddLine(" ");
    }
    // Reached after either an empty input or a sent text; the input is cleared in both cases.
    Memo2->clear();
    Memo2->setFocus();
}

void TTalkForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Memo2->setFocus();
}

void TTalkForm::closeEvent(QCloseEvent* event) {
    PostNoticeText(WM_TALKCLOSED, peer_);
    // Accepting lets the window close; the main window, not this one, deletes it.
    event->accept();
}

// Enter sends; at 100 characters only Enter and keys that change nothing pass.
bool TTalkForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Memo2 || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        Button1Click();
        return true;
    }
    // The count is of the input's UTF-16 code units, not of its GBK bytes.
    const bool full = Memo2->toPlainText().size() >= kMaxInput;
    return full && (!key->text().isEmpty() || key->key() == Qt::Key_Backspace);
}
