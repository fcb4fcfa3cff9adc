/*
 * A fixed-size dialog for choosing the player's figure picture. It holds a list of kAvatarPictures
 * GIF icons whose check boxes are kept to one check, a preview pane, and a check box that switches
 * the preview between the checked figure (3D) and the portrait from AvatarPortraitPath (2D). On
 * each show, FormShow reads bNewStyle and checks user_'s picture. List clicks and selection
 * changes redraw the preview, and Save passes the first checked index to SaveAvatarChoice. An
 * event filter records the mouse over the list and routes presses on the preview and on the web
 * label, both of which can open kAvatarShowUrl.
 */
#include "online/qt/AvatarForm.h"

#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

#include <gd.h>

#include "graphics/GifPicture.h"
#include "graphics/GraphicsGlobals.h"
#include "platform/Desktop.h"
#include "platform/Path.h"
#include "platform/qt/QtGbk.h"
#include "platform/qt/QtPlainText.h"

TAvatarForm* AvatarForm = nullptr;

namespace {

constexpr int kPreviewWidth = 140;
constexpr int kPreviewHeight = 226;
// The list's click looks this far right of the mouse: over the item rather than its check box.
constexpr int kItemOffset = 15;

QString T(const char* gbk) { return platform::FromGbk(gbk); }

}  // namespace

// The path is tried as given first, then under the program's folder. Each pixel's palette index
// becomes its RGB colour, and the transparent index becomes white. *bitmap is written only on
// success, so when the file is missing the caller keeps the picture it had.
bool LoadGifBitmap(const std::string& gbkPath, QImage* bitmap) {
    const std::string path = platform::FileExists(gbkPath) ? gbkPath : platform::ProgramPath(gbkPath);
    gdImagePtr image = GLoadGif(path);
    if (!image) return false;
    QImage picture(gdImageSX(image), gdImageSY(image), QImage::Format_RGB32);
    const int transparent = gdImageGetTransparent(image);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int i = gdImagePalettePixel(image, x, y);
            picture.setPixel(x, y, i == transparent ? qRgb(255, 255, 255)
                                                    : qRgb(image->red[i], image->green[i], image->blue[i]));
        }
    gdImageDestroy(image);
    *bitmap = picture;
    return true;
}

TAvatarForm::TAvatarForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      Label1(new platform::PlainLabel(T("人物形象"), this)),
      BitBtn1(new QPushButton(T("保存"), this)),
      ListView1(new QListWidget(this)),
      Label2(new platform::PlainLabel(T("头像选择"), this)),
      BitBtn2(new QPushButton(T("取消"), this)),
      CheckBox1(new QCheckBox(T("3D视角游戏模式头像显示 (进入游戏时候选择）"), this)),
      PaintBox1(new platform::PlainLabel(this)),
      Label3(new platform::PlainLabel(T("登录网站更换我的澄枫秀形象（2D模式下显示）"), this)),
      Label4(new platform::PlainLabel(T("小提示：在进入游戏的时候您可以选择3D视角或者非3D视角模式，3D模式下，其他游戏玩家看到的是您的3D角色造型，非3D视角下，将显示您的澄枫秀"), this)) {
    platform::SetPlainWindowTitle(*this, T("游戏形象"));
    setFixedSize(kWidth, kHeight);
    Label1->setGeometry(12, 8, 140, 16);
    PaintBox1->setGeometry(12, 28, kPreviewWidth, kPreviewHeight);
    PaintBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setGeometry(164, 8, 170, 16);
    ListView1->setGeometry(164, 28, 172, 226);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(40, 56));
    ListView1->setMovement(QListView::Static);
    ListView1->setMouseTracking(true);
    // Mouse moves over the viewport set listMouse_, which ListView1Click uses for its hit test.
    ListView1->viewport()->installEventFilter(this);
    // Item i stands for figure i+1. An item whose GIF fails to load has no icon but still takes a
    // check.
    for (int i = 0; i < kAvatarPictures; ++i) {
        auto* item = new QListWidgetItem(ListView1);
        QImage figure;
        if (LoadGifBitmap(AvatarFigurePath(i + 1), &figure)) item->setIcon(QPixmap::fromImage(figure));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CheckBox1->setGeometry(12, 262, 324, 20);
    CheckBox1->setChecked(true);
    Label3->setGeometry(12, 286, 324, 18);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setStyleSheet("QLabel { color: blue } QLabel:hover { color: red }");
    Label3->installEventFilter(this);
    PaintBox1->installEventFilter(this);
    Label4->setGeometry(12, 308, 324, 64);
    Label4->setWordWrap(true);
    BitBtn1->setGeometry(150, 388, 86, 28);
    BitBtn2->setGeometry(250, 388, 86, 28);
    // The preview starts with this picture until FormShow or a click loads another.
    LoadGifBitmap("Graphic\\1.gif", &PreviewBitmap_);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(ListView1, &QListWidget::itemClicked, this, [this] { ListView1Click(); });
    connect(ListView1, &QListWidget::currentItemChanged, this, [this] { ListView1SelectItem(); });
}

void TAvatarForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Every event still goes on to the dialog's own filter, so this filter only watches and never
// swallows an event.
bool TAvatarForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == ListView1->viewport())
        listMouse_ = static_cast<QMouseEvent*>(event)->pos();
    if (event->type() == QEvent::MouseButtonPress && watched == PaintBox1) PaintBox1MouseDown();
    if (event->type() == QEvent::MouseButtonPress && watched == Label3) Label3Click();
    return QDialog::eventFilter(watched, event);
}

// Pictures are numbered from 1 and items from 0, so a picture of 0 checks nothing.
void TAvatarForm::FormShow() {
    CheckBox1->setChecked(bNewStyle != 0);
    SetPreviewMode(!CheckBox1->isChecked());
    if (CheckBox1->isChecked())
        Show3D(user_.picture);
    else
        Show2D();
    CheckOnly(user_.picture - 1);
}

int TAvatarForm::FirstChecked() const {
    for (int i = 0; i < ListView1->count(); ++i)
        if (ListView1->item(i)->checkState() == Qt::Checked) return i;
    return -1;
}

// An index outside the list leaves every item unchecked.
void TAvatarForm::CheckOnly(int index) {
    for (int i = 0; i < ListView1->count(); ++i)
        ListView1->item(i)->setCheckState(i == index ? Qt::Checked : Qt::Unchecked);
}

// The hit test uses the last mouse move shifted kItemOffset to the right: a move at (20,30) tests
// (35,30). With no item there, the current item gets the check and the preview is not redrawn.
void TAvatarForm::ListView1Click() {
    QListWidgetItem* item = ListView1->itemAt(listMouse_ + QPoint(kItemOffset, 0));
    if (!item) {
        if (QListWidgetItem* selected = ListView1->currentItem()) CheckOnly(ListView1->row(selected));
        return;
    }
    CheckOnly(ListView1->row(item));
    ListView1->setCurrentItem(item);
    if (CheckBox1->isChecked()) Show3D(ListView1->row(item) + 1);
}

void TAvatarForm::ListView1SelectItem() {
    if (CheckBox1->isChecked() && ListView1->currentItem()) Show3D(ListView1->currentRow() + 1);
}

// In 3D mode with nothing checked, the preview keeps its picture.
void TAvatarForm::CheckBox1Click() {
    SetPreviewMode(!CheckBox1->isChecked());
    if (!CheckBox1->isChecked())
        Show2D();
    else if (FirstChecked() >= 0)
        Show3D(FirstChecked() + 1);
}

// With no item checked, index 0 is saved.
AvatarSave TAvatarForm::BitBtn1Click() { return SaveAvatarChoice(user_, std::max(FirstChecked(), 0)); }

// The tooltip is set only in 2D mode, so a press on the preview opens the site only then.
void TAvatarForm::PaintBox1MouseDown() {
    if (!PaintBox1->toolTip().isEmpty()) platform::OpenUrl(kAvatarShowUrl);
}

void TAvatarForm::Label3Click() { platform::OpenUrl(kAvatarShowUrl); }

void TAvatarForm::SetPreviewMode(bool twoD) {
    PaintBox1->setCursor(twoD ? Qt::PointingHandCursor : Qt::ArrowCursor);
    platform::SetPlainToolTip(*PaintBox1, twoD ? T("点击进入网站更换澄枫秀") : QString());
}

// A failed load keeps PreviewBitmap_'s last picture on the pane.
void TAvatarForm::Show3D(int picture) {
    LoadGifBitmap(AvatarFigurePath(picture), &PreviewBitmap_);
    PaintBox1->setPixmap(QPixmap::fromImage(PreviewBitmap_));
}

// With an empty path or a failed load, the last picture is shown again.
void TAvatarForm::Show2D() {
    const std::string path = AvatarPortraitPath(user_);
    if (!path.empty()) LoadGifBitmap(path, &PreviewBitmap_);
    PaintBox1->setPixmap(QPixmap::fromImage(PreviewBitmap_));
}
