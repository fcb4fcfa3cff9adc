#include "online/qt/NetSetForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "platform/qt/QtFont.h"
#include "platform/qt/QtGbk.h"
#include "platform/qt/QtPlainText.h"

namespace {

// The rows of the group box: the left edge of the check boxes, the top of the first row and the
// distance between rows, the height of a row, the gap between a row's controls.
constexpr int kLeft = 12;
constexpr int kFirstRow = 22;
constexpr int kRowPitch = 28;
constexpr int kRowHeight = 22;
constexpr int kGap = 6;
// The combo box and the number boxes are this wide at least.
constexpr int kControlWidth = 50;
constexpr int kEditHeight = 20;

QCheckBox* Check(QWidget* parent, const char* gbk) {
    return new QCheckBox(platform::FromGbk(gbk), parent);
}

QLabel* Label(QWidget* parent, const char* gbk) {
    return new platform::PlainLabel(platform::FromGbk(gbk), parent);
}

// Edit1 and Edit3 take digits and '-', Edit2 digits only; Backspace always works.
QLineEdit* NumberEdit(QWidget* parent, bool minus) {
    auto* edit = new QLineEdit(parent);
    const QString pattern = minus ? QStringLiteral("[-0-9]*") : QStringLiteral("[0-9]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

void Enable(QLineEdit* edit, bool on) {
    edit->setEnabled(on);
    edit->setStyleSheet(on ? "background: white" : "");
}

// A widget of the row whose top is `top`, at `x`, `width` wide and `height` high, centred in
// the row's height.
void Place(QWidget* widget, int x, int top, int width, int height) {
    widget->setGeometry(x, top + (kRowHeight - height) / 2, width, height);
}

}  // namespace

// The check boxes' captions are the first part of each sentence; its control follows the
// caption and the label ends it.  The places come from the captions' widths in the dialog's
// font: the controls stand in one column after the widest caption, each label after its
// control, and the dialog grows when the texts need more room than its 330 pixels.  The escape
// row's caption is the part of its sentence before the box: with blanks standing for the box
// and the sentence's end in it, the caption would run on under the box and "%的玩家游戏".
TNetSetForm::TNetSetForm(QWidget* parent) : QDialog(parent) {
    platform::SetPlainWindowTitle(*this, platform::FromGbk("游戏设置"));
    setFont(platform::WindowFont(12));
    GroupBox1 = new QGroupBox(platform::FromGbk("同桌玩家限制"), this);
    CheckBox1 = Check(GroupBox1, "接受其他玩家的邀请");
    CheckBox2 = Check(GroupBox1, "不与IP地址前");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->addItems({platform::FromGbk("四"), platform::FromGbk("三")});
    Label1 = Label(GroupBox1, "位相同的玩家游戏");
    CheckBox3 = Check(GroupBox1, "不与逃跑率大于");
    Edit1 = NumberEdit(GroupBox1, true);
    Label3 = Label(GroupBox1, "%的玩家游戏");
    CheckBox4 = Check(GroupBox1, "不与积分和自己相差");
    Edit2 = NumberEdit(GroupBox1, false);
    Label2 = Label(GroupBox1, "的玩家游戏");
    CheckBox5 = Check(GroupBox1, "不与积分低于");
    Edit3 = NumberEdit(GroupBox1, true);
    Label4 = Label(GroupBox1, "的玩家游戏");

    const struct {
        QCheckBox* check;
        QWidget* control;
        int controlHeight;
        QLabel* label;
    } rows[] = {{CheckBox2, ComboBox1, kRowHeight, Label1},
                {CheckBox3, Edit1, kEditHeight, Label3},
                {CheckBox4, Edit2, kEditHeight, Label2},
                {CheckBox5, Edit3, kEditHeight, Label4}};
    const auto placeCheck = [](QCheckBox* check, int top) {
        Place(check, kLeft, top, check->sizeHint().width(), kRowHeight);
    };
    placeCheck(CheckBox1, kFirstRow);
    int column = 0;
    for (const auto& row : rows)
        column = std::max(column, kLeft + row.check->sizeHint().width() + kGap);
    int right = CheckBox1->geometry().right();
    int top = kFirstRow + kRowPitch;
    for (const auto& row : rows) {
        placeCheck(row.check, top);
        const int width = std::max(kControlWidth, row.control->minimumSizeHint().width());
        Place(row.control, column, top, width, row.controlHeight);
        const QSize label = row.label->sizeHint();
        Place(row.label, column + width + kGap, top, label.width(), label.height());
        right = std::max(right, row.label->geometry().right());
        top += kRowPitch;
    }
    const int groupWidth = std::max(314, right + 1 + kLeft);
    GroupBox1->setGeometry(8, 6, groupWidth, top - kRowPitch + kRowHeight + 12);
    const int width = groupWidth + 16, buttonsTop = GroupBox1->geometry().bottom() + 11;
    setFixedSize(width, buttonsTop + 36);

    auto* ok = new QPushButton(platform::FromGbk("确定"), this);
    ok->setGeometry(width - 180, buttonsTop, 76, 28);
    ok->setDefault(true);
    auto* cancel = new QPushButton(platform::FromGbk("取消"), this);
    cancel->setGeometry(width - 92, buttonsTop, 76, 28);
    QObject::connect(ok, &QPushButton::clicked, [this] { accept(); });
    QObject::connect(cancel, &QPushButton::clicked, [this] { reject(); });
    for (QCheckBox* box : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        QObject::connect(box, &QCheckBox::toggled, [this] { CheckBoxClick(); });
    CheckBoxClick();
}

void TNetSetForm::CheckBoxClick() {
    ComboBox1->setEnabled(CheckBox2->isChecked());
    Enable(Edit1, CheckBox3->isChecked());
    Enable(Edit2, CheckBox4->isChecked());
    Enable(Edit3, CheckBox5->isChecked());
}

void TNetSetForm::Fill(const TablePrefsFields& f) {
    CheckBox1->setChecked(f.invite);
    CheckBox2->setChecked(f.sameAddress);
    ComboBox1->setCurrentIndex(f.addressItem);
    CheckBox3->setChecked(f.escape);
    Edit1->setText(platform::FromGbk(f.escapeText));
    CheckBox4->setChecked(f.limit1);
    Edit2->setText(platform::FromGbk(f.limit1Text));
    CheckBox5->setChecked(f.limit2);
    Edit3->setText(platform::FromGbk(f.limit2Text));
    CheckBoxClick();
}

TablePrefsFields TNetSetForm::Read() const {
    TablePrefsFields f;
    f.invite = CheckBox1->isChecked();
    f.sameAddress = CheckBox2->isChecked();
    f.addressItem = ComboBox1->currentIndex();
    f.escape = CheckBox3->isChecked();
    f.escapeText = platform::ToGbk(Edit1->text());
    f.limit1 = CheckBox4->isChecked();
    f.limit1Text = platform::ToGbk(Edit2->text());
    f.limit2 = CheckBox5->isChecked();
    f.limit2Text = platform::ToGbk(Edit3->text());
    return f;
}
