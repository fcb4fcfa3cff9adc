/*
 * Builds the start notice and decides which notice page it shows. Each time the box shows, the
 * local page is loaded into the visible panel, then the remote notice page into a hidden one,
 * which takes its place only while bRemoteOk still holds, that is, when neither load failed. The
 * 3D check box chooses which table preview is visible, and the link label opens the mini-games
 * address in the desktop's browser. The main window reads the boxes once the dialog ends.
 */
#include "shell/AdviceForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include <memory>
#include <string>

#include "platform/Bmp.h"
#include "platform/Desktop.h"
#include "platform/Path.h"
#include "platform/qt/QtPlainText.h"
#include "shell/Addresses.h"
#include "shell/LinkLabel.h"
#include "shell/QtText.h"
#include "shell/WebPane.h"

namespace {

// The four lines of advice, laid out one below the other inside the sunken frame.
constexpr const char* kAdvice[] = {
    "抵制不良游戏，拒绝盗版游戏；",
    "注意自我保护，谨防受骗上当；",
    "适度游戏益智，沉溺游戏伤身；",
    "合理安排时间，享受健康生活。",
};

// A panel at the notice's page place holding a browser pane that fills it.
QFrame* NewPagePanel(QWidget* parent, int x, PagePane** pane) {
    // Both panels are placed here at almost the same spot, one over the other, so the one that is
    // visible decides the page shown.
    auto* panel = new QFrame(parent);
    panel->setGeometry(x, 13, 305, 275);
    *pane = NewWebPane(panel, 0, 0, 305, 275);
    return panel;
}

// A preview of a table view: its background picture made small.  The pictures belong to the
// program folder; a missing one leaves the preview empty.
QLabel* NewPreview(QWidget* parent, const char* picture) {
    auto* image = new platform::PlainLabel(parent);
    image->setGeometry(18, 302, 100, 75);
    const std::unique_ptr<platform::Surface> room =
        platform::LoadBmpFile(platform::ProgramPath(picture));
    if (room) {
        // The surface's pixels are read as 16-bit colour with its own row pitch; QImage wraps them
        // without copying, and scaled() makes the copy the pixmap keeps before `room` is freed.
        const QImage full(reinterpret_cast<const uchar*>(room->Pixels()), room->Width(),
                          room->Height(), room->Pitch(), QImage::Format_RGB16);
        image->setPixmap(QPixmap::fromImage(
            full.scaled(100, 75, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return image;
}

QCheckBox* NewCheckBox(QWidget* parent, int y, const char* gbkText) {
    auto* box = new QCheckBox(FromGbk(gbkText), parent);
    box->setFont(ShellFont(12));
    // The box keeps its natural size, at x 155.
    box->move(155, y);
    box->adjustSize();
    return box;
}

}  // namespace

TAdviceForm::TAdviceForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    platform::SetPlainWindowTitle(*this, FromGbk("澄枫翠岭 游戏公告"));
    setFont(ShellFont(12));
    setFixedSize(343, 418);
    // Lines at y 32, 56, 80 and 104, inside the frame that spans y 16 to 135.
    for (int i = 0; i < 4; ++i) NewLabel(this, 40, 32 + 24 * i, kAdvice[i], 16);
    auto* bevel = new QFrame(this);
    bevel->setGeometry(24, 16, 249, 119);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);

    // Panel1, the remote page, starts hidden; Panel2, the local one, stays in view until the
    // remote page arrives.
    Panel1 = NewPagePanel(this, 19, &CppWebBrowser1);
    Panel1->hide();
    Panel2 = NewPagePanel(this, 20, &CppWebBrowser2);
    // Both previews share one place; until the 3D box is first clicked both are visible, with
    // Image2, made later, on top.
    Image1 = NewPreview(this, "Graphic\\NewStyle\\Room.bmp");
    Image2 = NewPreview(this, "Graphic\\Room.bmp");

    Label5 = new LinkLabel(this, 24, 392, std::string("每日精选小游戏免费玩 ") + kMiniGamesUrl);
    Label5->onClick = [this] { Label5Click(); };
    BitBtn1 = new QPushButton(FromGbk("进入"), this);
    BitBtn1->setGeometry(153, 354, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    CheckBox1 = NewCheckBox(this, 327, "以全屏幕方式进入游戏");
    CheckBox1->hide();
    CheckBox2 = NewCheckBox(this, 303, "以3D视角进入游戏");
    // clicked, not toggled: it follows the person's click only, not a setChecked from code.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
}

// FormShow runs on every show, after the base class has handled the event, so both pages load
// again each time.
void TAdviceForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TAdviceForm::FormShow() {
    // A failed local page clears bRemoteOk too, so the remote page then never replaces it, even
    // when it loads.
    if (NavigatePane(*CppWebBrowser2, platform::ProgramPath("ad\\pop.htm")))
        FinishPage(*CppWebBrowser2, true);
    else
        CppWebBrowser2NavigateError();
    // The switch to the remote page is made straight after its load succeeds.
    if (NavigatePane(*CppWebBrowser1, kNoticePageUrl)) {
        FinishPage(*CppWebBrowser1, false);
        CppWebBrowser1NavigateComplete2();
    } else {
        CppWebBrowser1NavigateError();
    }
}

void TAdviceForm::CppWebBrowser1NavigateComplete2() {
    // After either failure the local page in Panel2 stays in view.
    if (!bRemoteOk) return;
    Panel2->hide();
    Panel1->show();
}

void TAdviceForm::CppWebBrowser1NavigateError() { bRemoteOk = false; }

void TAdviceForm::CppWebBrowser2NavigateError() { bRemoteOk = false; }

void TAdviceForm::CheckBox2Click() {
    Image1->setVisible(CheckBox2->isChecked());
    Image2->setVisible(!CheckBox2->isChecked());
}

void TAdviceForm::Label5Click() { platform::OpenUrl(kMiniGamesUrl); }
