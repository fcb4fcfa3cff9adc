// Text from outside the program shows in every kind of Qt widget as its characters: a message
// box, a label, a window title, a tool tip and a menu entry read no markup, make no link and
// load nothing, whatever a server or a file puts in them.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/GameMessageBox.h"
#include "platform/qt/QtGbk.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtPlainText.h"
#include "tests/support/ScratchFolder.h"

using namespace platform;

namespace {

// A picture 300 pixels high: a widget that loaded it would stand at least that high.
constexpr int kPictureSide = 300;

std::string BigPicture() {
    const std::filesystem::path file = testsupport::ScratchFolder("plaintext") / "big.png";
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(QString::fromStdString(file.string()));
    return file.string();
}

// The texts a hostile server or file may send, each to be shown exactly as written.
std::vector<std::string> HostileTexts() {
    return {
        "\xCD\xBC\xC6\xAC<img src=\"/dev/zero\">\xB2\xE2\xCA\xD4",  // 图片…测试
        "<img src=\"" + BigPicture() + "\">",
        "<a href=\"file:///etc/passwd\">x</a>",
        "<b>b</b>",
        "&lt;",
        "a < b",
        "<",
        "<style>p { font-size: 200px }</style>x",
        "<html><body background=\"/dev/zero\">y</body></html>",
        "a&b && c",
        "[*] x [*][*]",
        "\xB5\xE3\xD5\xE2\xC0\xEF<a href=\"file:///opt/mahjong\">\xB4\xF2\xBF\xAA</a>",
    };
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; i++) all += text;
    return all;
}

// What one line of text stands at most: a widget that loaded a picture or a style is taller.
int OneLine(const QWidget& widget) { return 3 * widget.fontMetrics().height(); }

// Shows the box with `gbkText`, closes it, and hands back what it showed.
struct ShownBox {
    QString text;
    int textHeight = 0;
    int lineLimit = 0;
};
ShownBox ShowBoxWith(const std::string& gbkText) {
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<GameMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.text = box->TextView().Text();
        shown.textHeight = box->TextView().height();
        shown.lineLimit = OneLine(box->TextView());
        box->Button(MbResult::Ok)->click();
    });
    QtMessageBoxes().Show({gbkText, "\xD0\xC5\xCF\xA2", MbIcon::Information});
    return shown;
}

TEST(PlainText, AMessageBoxShowsTheCharactersSent) {
    for (const std::string& gbk : HostileTexts()) {
        const ShownBox shown = ShowBoxWith(gbk);
        EXPECT_EQ(shown.text, FromGbk(gbk)) << gbk;
        EXPECT_LT(shown.textHeight, shown.lineLimit) << gbk;
    }
}

TEST(PlainText, ALabelShowsTheCharactersSent) {
    for (const std::string& gbk : HostileTexts()) {
        const QString text = FromGbk(gbk);
        PlainLabel label(text, nullptr);
        label.show();
        EXPECT_EQ(label.text(), text) << gbk;
        EXPECT_EQ(label.textFormat(), Qt::PlainText) << gbk;
        // Every character is laid out: a label that read markup would be narrower.
        EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(text)) << gbk;
        EXPECT_LT(label.sizeHint().height(), OneLine(label)) << gbk;
        label.setText(text + "!");
        EXPECT_EQ(label.textFormat(), Qt::PlainText) << gbk;
    }
}

TEST(PlainText, AWindowTitleShowsTheCharactersSent) {
    for (const std::string& gbk : HostileTexts()) {
        QWidget window;
        SetPlainWindowTitle(window, FromGbk(gbk));
        window.show();
        ASSERT_TRUE(window.windowHandle());
        EXPECT_EQ(window.windowHandle()->title(), FromGbk(gbk)) << gbk;
    }
}

TEST(PlainText, AToolTipShowsTheCharactersSent) {
    for (const std::string& gbk : HostileTexts()) {
        QWidget widget;
        SetPlainToolTip(widget, FromGbk(gbk));
        // The tool tip is drawn as markup: what that markup shows is the text itself.
        QTextDocument shown;
        shown.setHtml(widget.toolTip());
        EXPECT_EQ(shown.toPlainText(), FromGbk(gbk)) << gbk;
    }
    QWidget widget;
    SetPlainToolTip(widget, "x");
    SetPlainToolTip(widget, QString());
    EXPECT_TRUE(widget.toolTip().isEmpty());
}

TEST(PlainText, AMenuEntryShowsTheCharactersSent) {
    for (const std::string& gbk : HostileTexts()) {
        QMenu menu;
        AddPlainAction(menu, FromGbk(gbk));
        AddPlainMenu(menu, FromGbk(gbk));
        menu.show();
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->childCount(), 2);
        for (int i = 0; i < 2; i++) EXPECT_EQ(shown->child(i)->text(QAccessible::Name), FromGbk(gbk)) << gbk;
    }
}

// A box's text wraps inside it: a long run without spaces (an address) breaks anywhere, so the
// box stays inside the screen and no character is cut off; a short text keeps its own width.
TEST(PlainText, ABoxsTextWrapsInsideTheBoxOnTheScreen) {
    const struct {
        std::string gbk;
        bool wraps;
    } kCases[] = {
        {"http://example.com/" + std::string(108, 'a'), true},
        {std::string(300, 'x'), true},
        {"word " + std::string(200, 'w') + " end", true},
        {Repeat("\xB0\xA1", 30), false},  // 啊 × 30
        {Repeat("\xB0\xA1", 80), true},
        {"\xB1\xA3\xB4\xE6\xCA\xA7\xB0\xDC", false},  // 保存失败
    };
    for (const auto& c : kCases) {
        QSize boxSize;
        int textWidth = 0, contentWidth = 0, lines = 0;
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = dynamic_cast<GameMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxSize = box->frameGeometry().size();
            text = box->TextView().Text();
            textWidth = box->TextView().width();
            contentWidth = box->TextView().ContentWidth();
            lines = box->TextView().height() / box->TextView().fontMetrics().lineSpacing();
            box->Button(MbResult::Ok)->click();
        });
        QtMessageBoxes().Show({c.gbk, "c", MbIcon::Warning});
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(boxSize.width(), screen.width()) << c.gbk;
        EXPECT_EQ(text, FromGbk(c.gbk)) << c.gbk;
        EXPECT_LE(contentWidth, textWidth) << c.gbk;
        EXPECT_EQ(lines > 1, c.wraps) << c.gbk;
    }
}

}  // namespace
