// The program's own message boxes through the real Qt boxes: a damaged saved game named on the
// command line, a save that fails on leaving, and a close of a game that cannot be saved each
// put a visible box with its text over the shown main window.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "online/GameMsgServer.h"
#include "online/qt/TalkForm.h"
#include "platform/qt/GameMessageBox.h"
#include "platform/qt/QtGameWindow.h"
#include "platform/qt/QtGbk.h"
#include "platform/qt/QtMessageBoxes.h"
#include "shell/LinkDlgForm.h"
#include "shell/LinkLabel.h"
#include "shell/LobbyPanes.h"
#include "shell/ShellForms.h"

namespace shelltest {
namespace {

// Watches for message boxes while it lives: each box that comes up is written down (its text,
// whether it is on the screen, the window it stands over) and answered with the next answer.
class BoxWatcher {
public:
    struct Seen {
        QString text;
        bool onScreen = false;
        QWidget* owner = nullptr;
    };

    explicit BoxWatcher(std::deque<platform::MbResult> answers)
        : answers_(std::move(answers)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start(5);
    }

    std::vector<Seen> seen;

private:
    void Look() {
        auto* box = dynamic_cast<platform::GameMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        const QWindow* window = box->windowHandle();
        seen.push_back({box->TextView().Text(), box->isVisible() && window && window->isVisible(),
                        box->parentWidget()});
        const platform::MbResult answer =
            answers_.empty() ? platform::MbResult::Ok : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        if (QPushButton* button = box->Button(answer)) button->click();
    }

    std::deque<platform::MbResult> answers_;
    QTimer poll_;
};

class RealBoxes : public ShellTest {
protected:
    ShellForms& Start(const std::vector<std::string>& args) {
        forms_ = std::make_unique<ShellForms>(args, kScreen);
        return *forms_;
    }
    void TearDown() override {
        forms_.reset();
        ShellTest::TearDown();
    }
    // A game whose file lies in a "folder" that is a plain file: it cannot be written.
    void BlockTheGamesFile(CMj& t) {
        std::ofstream(Root() / "Blocked") << "a plain file";
        t.savefile = platform::ProgramPath("Blocked\\game.cmj");
        t.state = kHandOver;
        nActiveForm = 0;
    }
    static QString Text(const char* gbk) { return platform::FromGbk(gbk); }

    platform::QtMessageBoxes qtBoxes_;
    platform::testing::ScopedMessageBoxes realBoxes_{&qtBoxes_};
    ModalScript modal_;
    std::unique_ptr<ShellForms> forms_;
};

TEST_F(RealBoxes, ADamagedFileNamedOnTheCommandLineShowsItsBoxOverTheWindow) {
    std::string bytes(3392, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    std::ofstream(Root() / "damaged.cmj", std::ios::binary) << bytes;
    BoxWatcher watcher({platform::MbResult::Ok});
    TMainForm& form = Start({(Root() / "damaged.cmj").string()}).Main();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].text, Text("该文件版本太低或者已经被损坏。"));
    EXPECT_TRUE(watcher.seen[0].onScreen);
    EXPECT_EQ(watcher.seen[0].owner, &form.Window());
}

TEST_F(RealBoxes, AFailedSaveOnLeavingShowsItsBoxOverTheWindow) {
    TMainForm& form = Start({kRegServerArgument}).Main();
    BlockTheGamesFile(*form.Table());
    BoxWatcher watcher({platform::MbResult::Ok});
    form.Table()->QuitGame();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].text, Text("游戏保存失败。"));
    EXPECT_TRUE(watcher.seen[0].onScreen);
    EXPECT_EQ(watcher.seen[0].owner, &form.Window());
    EXPECT_EQ(nActiveForm, 0) << "the table stays";
}

// The exit window has closed when the question comes: it stands over the main window, and its
// answer decides.
TEST_F(RealBoxes, ClosingAGameThatCannotBeSavedAsksOverTheWindow) {
    TMainForm& form = Start({kRegServerArgument}).Main();
    const struct {
        platform::MbResult answer;
        bool closes;
    } kAnswers[] = {{platform::MbResult::No, false}, {platform::MbResult::Yes, true}};
    for (const auto& c : kAnswers) {
        BlockTheGamesFile(*form.Table());
        modal_.Reset();
        modal_.ThenExitWindow(true);
        BoxWatcher watcher({c.answer});
        EXPECT_EQ(form.FormClose(), c.closes) << c.closes;
        ASSERT_EQ(watcher.seen.size(), 1u) << c.closes;
        EXPECT_TRUE(watcher.seen[0].text.contains("Blocked/game.cmj")) << c.closes;
        EXPECT_TRUE(watcher.seen[0].onScreen) << c.closes;
        EXPECT_EQ(watcher.seen[0].owner, &form.Window()) << c.closes;
    }
}

// What a server sends shows in the real windows as its characters: a server box, the link
// dialog's text and caption, an incoming talk line and its window's title.  Nothing of it is
// read as markup, no link is made of it, nothing it names is loaded (a `/dev/zero` picture would
// never return).
TEST_F(RealBoxes, AServersTextsShowAsTheirCharactersInEveryWindow) {
    TMainForm& form = Start({kRegServerArgument}).Main();
    const std::string kTexts[] = {
        "\xCD\xBC\xC6\xAC<img src=\"/dev/zero\">\xB2\xE2\xCA\xD4",  // 图片…测试
        "<a href=\"file:///etc/passwd\">x</a>",
        "<b>b</b> &lt; <",
        "<style>p { font-size: 200px }</style>x",
    };
    for (const std::string& text : kTexts) {
        BoxWatcher watcher({platform::MbResult::Ok});
        form.Table()->OnGameMsg(Encode(ScMessageBox{text}).data());
        ProcessEvents();
        ASSERT_EQ(watcher.seen.size(), 1u) << text;
        EXPECT_EQ(watcher.seen[0].text, platform::FromGbk(text));

        QString linkText, linkCaption;
        modal_.Then([&](QDialog& dialog) {
            auto& link = dynamic_cast<TLinkDlgForm&>(dialog);
            linkText = link.Label1->text();
            linkCaption = link.Label2->text();
            EXPECT_EQ(link.Label1->textFormat(), Qt::PlainText) << text;
            EXPECT_EQ(link.Label2->textFormat(), Qt::PlainText) << text;
            return QDialog::Accepted;
        });
        const std::string caption = text.substr(0, 29);  // the field holds 29 bytes
        form.Table()->OnGameMsg(Encode(ScLinkNotice{text, caption, "http://example.com/"}).data());
        ProcessEvents();
        EXPECT_EQ(linkText, platform::FromGbk(text));
        EXPECT_EQ(linkCaption, platform::FromGbk(caption));

        const std::string sender = text.substr(0, 20);
        form.Table()->OnGameMsg(Encode(ScTalk{sender, text, false}).data());
        const TTalkForm* talk = form.LobbyPanes()->FindTalk(sender);
        ASSERT_NE(talk, nullptr) << text;
        EXPECT_TRUE(talk->Memo1->toPlainText().contains(platform::FromGbk("[" + sender + "]说: " + text)))
            << talk->Memo1->toPlainText().toStdString();
        ASSERT_TRUE(talk->windowHandle());
        EXPECT_EQ(talk->windowHandle()->title(), platform::FromGbk("与 " + sender + " 交谈中..."));
        form.LobbyPanes()->TalkClosed(sender);
    }
}

}  // namespace
}  // namespace shelltest
