#include "platform/qt/GameMessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "platform/qt/QtGbk.h"
#include "platform/qt/QtPlainText.h"

namespace platform {

namespace {

// A box's text wraps at this width, or narrower where the screen leaves less room.
constexpr int kMaxTextWidth = 440;
constexpr int kIconSize = 32;
constexpr int kMargin = 12;
constexpr int kSpacing = 12;
// What a window manager's frame may add on both sides.
constexpr int kFrameAllowance = 16;

QStyle::StandardPixmap PixmapOf(MbIcon icon) {
    switch (icon) {
        case MbIcon::Warning: return QStyle::SP_MessageBoxWarning;
        case MbIcon::Error: return QStyle::SP_MessageBoxCritical;
        case MbIcon::Question: return QStyle::SP_MessageBoxQuestion;
        case MbIcon::Information:
        case MbIcon::None: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The widest text that leaves the box inside the screen the box will stand on.
int MaxTextWidth(const QWidget* owner, bool icon) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return kMaxTextWidth;
    const int room = screen->availableGeometry().width() - 2 * kMargin - kFrameAllowance -
                     (icon ? kIconSize + kSpacing : 0);
    return std::max(1, std::min(kMaxTextWidth, room));
}

}  // namespace

BoxText::BoxText(const QString& text, int maxWidth, QWidget* parent)
    : QWidget(parent), maxWidth_(maxWidth) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_.setDefaultTextOption(option);
    document_.setDocumentMargin(0);
    document_.setUndoRedoEnabled(false);
    document_.setPlainText(text);
    Layout();
}

// The natural width of the text, capped; the height its lines take at that width.
void BoxText::Layout() {
    document_.setDefaultFont(font());
    document_.setTextWidth(-1);
    const int natural = static_cast<int>(std::ceil(document_.idealWidth()));
    const int width = std::max(1, std::min(natural, maxWidth_));
    document_.setTextWidth(width);
    size_ = QSize(width, static_cast<int>(std::ceil(document_.size().height())));
    updateGeometry();
}

int BoxText::ContentWidth() const { return static_cast<int>(std::ceil(document_.idealWidth())); }

QSize BoxText::sizeHint() const { return size_; }

void BoxText::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Layout();
}

void BoxText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    document_.documentLayout()->draw(&painter, context);
}

GameMessageBox::GameMessageBox(const MessageBoxRequest& request, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      icon_(request.icon),
      default_(request.buttons == MbButtons::Ok ? MbResult::Ok : request.defaultButton),
      escape_(request.buttons == MbButtons::Ok ? MbResult::Ok : MbResult::No),
      answer_(escape_),
      text_(nullptr) {
    SetPlainWindowTitle(*this, FromGbk(request.caption));
    const bool withIcon = icon_ != MbIcon::None;
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);
    if (withIcon) {
        auto* icon = new PlainLabel(this);
        icon->setPixmap(style()->standardIcon(PixmapOf(icon_)).pixmap(kIconSize, kIconSize));
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
    }
    text_ = new BoxText(FromGbk(request.text), MaxTextWidth(owner, withIcon), this);
    grid->addWidget(text_, 0, 1, Qt::AlignVCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 2);
    if (request.buttons == MbButtons::Ok) {
        AddButton(MbResult::Ok, "确定");
    } else {
        AddButton(MbResult::Yes, "是");
        AddButton(MbResult::No, "否");
    }
    for (const Choice& choice : choices_) buttons->addWidget(choice.button);
    buttons->addStretch();
    qApp->installEventFilter(this);
}

GameMessageBox::~GameMessageBox() { qApp->removeEventFilter(this); }

void GameMessageBox::AddButton(MbResult answer, const char* gbkCaption) {
    auto* button = new QPushButton(FromGbk(gbkCaption), this);
    button->setMinimumWidth(75);
    const bool isDefault = answer == default_;
    button->setDefault(isDefault);
    button->setAutoDefault(true);
    if (isDefault) button->setFocus();
    QObject::connect(button, &QPushButton::clicked, this, [this, answer] {
        answer_ = answer;
        accept();
    });
    choices_.push_back({answer, button});
}

QPushButton* GameMessageBox::Button(MbResult answer) const {
    for (const Choice& choice : choices_)
        if (choice.answer == answer) return choice.button;
    return nullptr;
}

MbResult GameMessageBox::Run() {
    answer_ = escape_;
    exec();
    return answer_;
}

// The box comes to the front and takes the keyboard as it shows, also where no window manager
// gives it the focus.
void GameMessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    if (QPushButton* button = Button(default_)) button->setFocus();
}

// No key held down from before the box can answer it: the key that closed the window before it
// (Return held a moment too long) repeats into the box otherwise, and the box would close before
// it was seen.  Key events go to the box's focused button: the repeats are dropped there.
bool GameMessageBox::eventFilter(QObject* target, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                     event->type() == QEvent::ShortcutOverride;
    auto* widget = qobject_cast<QWidget*>(target);
    return key && static_cast<QKeyEvent*>(event)->isAutoRepeat() && widget &&
           (widget == this || isAncestorOf(widget));
}

}  // namespace platform
