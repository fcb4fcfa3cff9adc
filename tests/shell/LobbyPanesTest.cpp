// The lobby's Qt side: the user list drawn from the lobby's rows with its colours and sort
// arrow, the talk windows (one per peer, at most 16, gone when closed), the private line's
// 100-byte record, the room list's single check, the table-partner dialog's fields and its rows
// laid out in the windows' font.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/GameMsgServer.h"
#include "online/Lobby.h"
#include "online/LobbyRecords.h"
#include "online/MainWindowNotices.h"
#include "online/NetworkStart.h"
#include "online/qt/NetSetForm.h"
#include "online/qt/RoomListForm.h"
#include "online/qt/TalkForm.h"
#include "platform/testing/NoticeQueue.h"
#include "platform/testing/ScopedService.h"
#include "shell/LobbyPanes.h"
#include "ShellTestSupport.h"
#include "shell/QtText.h"
#include "testsupport/engine/HeadlessTable.h"

namespace {

// The list's three picture columns.
constexpr int kColumnMember = 0;
constexpr int kColumnTableState = 1;
constexpr int kColumnAvatar = 2;

UserItem Row(const char* name, int kind, int score) {
    UserItem row;
    std::strncpy(row.info.name, name, sizeof row.info.name - 1);
    row.info.kind = static_cast<std::int8_t>(kind);
    row.info.score = score;
    return row;
}

class LobbyPanesTest : public ::testing::Test {
protected:
    LobbyPanesTest() : panes(&main) {
        ClearLobby();
        std::strcpy(szMyName, "me");
    }
    ~LobbyPanesTest() override {
        ClearLobby();
        szMyName[0] = '\0';
    }
    QWidget main;
    QtLobbyWindows panes;
};

}  // namespace

TEST_F(LobbyPanesTest, TheUserListShowsTheRowsOwnRowAndMembersInTheirColours) {
    Lobby.ListView1.rows = {Row("me", 0, 10), Row("bob", 0, 900), Row("adm", 1, 50)};
    panes.ListsChanged();
    ASSERT_EQ(panes.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(panes.ListView1->topLevelItem(1)->text(kColumnName), "bob");
    EXPECT_EQ(panes.ListView1->topLevelItem(0)->foreground(3).color(), QColor(255, 255, 255));
    EXPECT_EQ(panes.ListView1->topLevelItem(2)->foreground(3).color(), QColor(255, 0, 0));
    panes.ListView1ColumnClick(kColumnScore);
    EXPECT_EQ(panes.ListView1->topLevelItem(1)->text(kColumnName), "adm");
    int arrows = 0;
    for (int c = 0; c < panes.ListView1->columnCount(); c++)
        arrows += panes.ListView1->headerItem()->text(c).contains(QChar(0x25B2));
    EXPECT_EQ(arrows, 1);
}

TEST_F(LobbyPanesTest, OneTalkWindowPerPeerAtMostSixteenAndGoneWhenClosed) {
    for (int i = 0; i < 18; i++) panes.OpenTalkWindow("p" + std::to_string(i));
    EXPECT_EQ(panes.TalkWindowCount(), kMaxTalkWindows);
    EXPECT_TRUE(panes.OpenTalkWindow("p3"));
    EXPECT_EQ(panes.TalkWindowCount(), kMaxTalkWindows);
    EXPECT_TRUE(panes.AddTalkLine("p3", "[p3]说: hi"));
    EXPECT_TRUE(panes.FindTalk("p3")->Memo1->toPlainText().contains("hi"));
    EXPECT_FALSE(panes.AddTalkLine("p20", "x"));
    panes.TalkClosed("p3");
    EXPECT_EQ(panes.FindTalk("p3"), nullptr);
    EXPECT_EQ(panes.TalkWindowCount(), kMaxTalkWindows - 1);
}

// The window's close tells the main window; an empty line is refused in the window itself.
TEST_F(LobbyPanesTest, ATalkWindowRefusesAnEmptyLineAndReportsItsClose) {
    platform::testing::NoticeQueue notices;
    platform::testing::ScopedWindowPoster installed(&notices);
    TTalkForm form("bob");
    EXPECT_EQ(form.windowTitle(), FromGbk("与 bob 交谈中..."));
    form.Button1Click();
    EXPECT_TRUE(form.Memo1->toPlainText().contains(FromGbk("请不要发送空消息")));
    // No link here: the line is not sent, says so and stays to be sent again.
    form.Memo2->setPlainText(QString(150, 'x'));
    form.Button1Click();
    EXPECT_TRUE(form.Memo1->toPlainText().contains(FromGbk(kTalkNotSentLine)));
    EXPECT_EQ(form.Memo2->toPlainText(), QString(150, 'x'));
    form.show();
    form.close();
    struct Collector : platform::WindowEvents {
        std::vector<std::pair<int, std::string>> got;
        void OnPosted(int id, const std::string& payload) override { got.emplace_back(id, payload); }
    } collector;
    notices.DeliverAll(collector);
    ASSERT_EQ(collector.got.size(), 1u);
    EXPECT_EQ(collector.got[0], std::make_pair(WM_TALKCLOSED, std::string("bob")));
}

// A new talk window takes the keyboard in its input line: what the user types goes there.
TEST_F(LobbyPanesTest, ANewTalkWindowTakesTheKeyboardInItsInputLine) {
    ASSERT_TRUE(panes.OpenTalkWindow("bob"));
    TTalkForm* form = panes.FindTalk("bob");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QApplication::focusWidget(), form->Memo2);
    QTest::keyClicks(QApplication::focusWidget(), "hi");
    EXPECT_EQ(form->Memo2->toPlainText(), "hi");
    panes.CloseTalkWindows();
}

// A new talk window stands centred over the main window, wherever that stands.
TEST_F(LobbyPanesTest, ANewTalkWindowStandsCentredOverTheMainWindow) {
    main.setGeometry(120, 60, 800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(panes.OpenTalkWindow("bob"));
    const QRect shown = panes.FindTalk("bob")->geometry();
    const QPoint centre = main.geometry().center();
    EXPECT_LE((shown.center() - centre).manhattanLength(), 1)
        << shown.x() << "," << shown.y() << " over " << centre.x() << "," << centre.y();
    panes.CloseTalkWindows();
}

// The quick-phrase menu opens at the click and stays inside the 800 × 600 table: clicked near
// the right or the bottom edge it opens to the left of or above the click.
TEST_F(LobbyPanesTest, TheQuickPhraseMenuOpensAtTheClickInsideTheTable) {
    main.resize(800, 600);
    main.move(0, 0);
    main.show();
    const QRect table(main.mapToGlobal(QPoint(0, 0)), QSize(800, 600));
    for (const QPoint click : {QPoint(575, 563), QPoint(20, 20), QPoint(790, 590)}) {
        panes.PopupPhrases(click.x(), click.y());
        const QRect menu = panes.PopupMenu2->geometry();
        panes.PopupMenu2->hide();
        EXPECT_TRUE(table.contains(menu))
            << "clicked at " << click.x() << ", " << click.y() << ": menu " << menu.left() << ", "
            << menu.top() << " - " << menu.right() << ", " << menu.bottom();
        const QPoint at = main.mapToGlobal(click);
        EXPECT_TRUE(menu.left() == at.x() || menu.right() + 1 == at.x()) << click.x();
        EXPECT_TRUE(menu.top() == at.y() || menu.bottom() + 1 == at.y()) << click.y();
    }
}

TEST_F(LobbyPanesTest, SelectingARoomChecksItAlone) {
    Lobby.roomList = {RoomListRow{"a"}, RoomListRow{"b"}, RoomListRow{"c"}};
    TRoomListForm form;
    form.Fill();
    form.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    form.ListView1SelectItem(form.ListView1->topLevelItem(2));
    EXPECT_EQ(form.ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(form.ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
}

// The end of online play closes the room list and the table-partner dialog in their own modal
// loops, as Cancel would: the loop ends at once, nothing stays up and the dialog's OK is not
// taken; with neither up it does nothing.
TEST_F(LobbyPanesTest, TheEndOfOnlinePlayClosesTheRoomListAndTheTablePartnerDialog) {
    Lobby.roomList = {RoomListRow{"a"}, RoomListRow{"b"}};
    const struct {
        const char* what;
        std::function<bool()> show;  // true: the dialog was taken as with OK
    } kDialogs[] = {
        {"room list", [this] { panes.ShowRoomList(); return false; }},
        {"table partners", [this] {
             TablePrefsFields fields;
             return panes.EditTablePrefs(fields);
         }},
    };
    for (const auto& dialog : kDialogs) {
        panes.CloseOnlineDialog();
        bool wasUp = false;
        QTimer::singleShot(0, [this, &wasUp] {
            wasUp = QApplication::activeModalWidget() != nullptr;
            panes.CloseOnlineDialog();
        });
        // Should the dialog stay, the person closes it after a while, and the test fails.
        bool closedByHand = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&closedByHand] {
            if (QWidget* up = QApplication::activeModalWidget()) {
                closedByHand = true;
                up->close();
            }
        });
        guard.start(5000);
        EXPECT_FALSE(dialog.show()) << dialog.what;
        EXPECT_TRUE(wasUp) << dialog.what;
        EXPECT_FALSE(closedByHand) << dialog.what;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << dialog.what;
        panes.CloseOnlineDialog();
    }
}

TEST_F(LobbyPanesTest, TheTablePartnerDialogReadsBackWhatItWasFilledWith) {
    TablePrefsFields f;
    f.invite = true;
    f.sameAddress = true;
    f.addressItem = 1;
    f.escape = true;
    f.escapeText = "30";
    TNetSetForm form;
    form.Fill(f);
    EXPECT_TRUE(form.ComboBox1->isEnabled());
    EXPECT_TRUE(form.Edit1->isEnabled());
    EXPECT_FALSE(form.Edit2->isEnabled());
    const TablePrefsFields back = form.Read();
    EXPECT_TRUE(back.invite);
    EXPECT_EQ(back.addressItem, 1);
    EXPECT_EQ(back.escapeText, "30");
    form.CheckBox4->setChecked(true);
    EXPECT_TRUE(form.Edit2->isEnabled());
    QTest::keyClicks(form.Edit2, "12-3");  // Edit2 takes digits only, Edit3 a minus too
    EXPECT_EQ(form.Edit2->text(), "123");
    form.CheckBox5->setChecked(true);
    QTest::keyClicks(form.Edit3, "-40");
    EXPECT_EQ(form.Edit3->text(), "-40");
}

// Each row of the group box reads as one line, in the windows' font: the check box's caption,
// then its box, then the label that ends the sentence, none drawn over another.  The widths are
// the texts' own in that font (the caption's text rectangle and the check box's size hint),
// measured against the places the controls were given.
TEST_F(LobbyPanesTest, TheTablePartnerDialogsRowsReadAsOneLineWithoutOverlap) {
    TNetSetForm form;
    form.show();
    QApplication::processEvents();
    const QFontInfo font(form.CheckBox3->font());
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(font.family() == "AR PL UMing CN" || font.family() == "WenQuanYi Zen Hei Sharp")
        << font.family().toStdString();

    const struct {
        QCheckBox* check;
        QWidget* control;
        QLabel* label;
        const char* sentence;
    } rows[] = {{form.CheckBox1, nullptr, nullptr, "接受其他玩家的邀请"},
                {form.CheckBox2, form.ComboBox1, form.Label1, "不与IP地址前 位相同的玩家游戏"},
                {form.CheckBox3, form.Edit1, form.Label3, "不与逃跑率大于 %的玩家游戏"},
                {form.CheckBox4, form.Edit2, form.Label2, "不与积分和自己相差 的玩家游戏"},
                {form.CheckBox5, form.Edit3, form.Label4, "不与积分低于 的玩家游戏"}};
    const QRect inside = form.GroupBox1->contentsRect();
    std::vector<QWidget*> placed;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        QString read = row.check->text();
        if (row.label) read += " " + row.label->text();
        EXPECT_EQ(read.toStdString(), FromGbk(row.sentence).toStdString());

        // The caption's text rectangle, from the style's contents rectangle and the text width.
        QStyleOptionButton option;
        option.initFrom(row.check);
        option.text = row.check->text();
        const QRect contents =
            row.check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, row.check);
        const int captionRight = row.check->x() + contents.left() +
                                 row.check->fontMetrics().horizontalAdvance(row.check->text());
        const int hintRight = row.check->x() + row.check->sizeHint().width();
        EXPECT_GE(row.check->width(), row.check->sizeHint().width()) << "caption cut off";
        EXPECT_GE(row.check->height(), row.check->sizeHint().height()) << "caption cut off";
        placed.push_back(row.check);
        int right = std::max(captionRight, hintRight);
        if (row.control) {
            EXPECT_LE(captionRight, row.control->x());
            EXPECT_LE(hintRight, row.control->x());
            EXPECT_LT(row.control->geometry().right(), row.label->x());
            EXPECT_GE(row.label->width(), row.label->sizeHint().width()) << "label cut off";
            EXPECT_GE(row.label->height(), row.label->sizeHint().height()) << "label cut off";
            const int labelRight =
                row.label->x() + row.label->fontMetrics().horizontalAdvance(row.label->text());
            right = std::max(labelRight, row.label->geometry().right() + 1);
            placed.push_back(row.control);
            placed.push_back(row.label);
            // One line: the three share the row's height.
            const int middle = row.check->geometry().center().y();
            EXPECT_NEAR(row.control->geometry().center().y(), middle, 1);
            EXPECT_NEAR(row.label->geometry().center().y(), middle, 1);
        }
        EXPECT_LE(right, inside.right() + 1) << "runs past the group box";
    }
    // No two of the group's controls share a pixel.
    for (std::size_t i = 0; i < placed.size(); i++)
        for (std::size_t j = i + 1; j < placed.size(); j++)
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << placed[i]->metaObject()->className() << " " << i << " and "
                << placed[j]->metaObject()->className() << " " << j;
    EXPECT_TRUE(form.rect().contains(form.GroupBox1->geometry()));
}

namespace {

ScUserInfo UserRecord(const std::string& name, int op, int score = 1000, int kind = 0) {
    ScUserInfo u;
    u.op = op;
    u.name = name;
    u.score = score;
    u.kind = kind;
    u.games = 4;
    u.wins = 1;
    return u;
}

// Everything the list shows of its rows.
std::vector<std::vector<QVariant>> Shown(const QTreeWidget& list) {
    std::vector<std::vector<QVariant>> rows;
    for (int r = 0; r < list.topLevelItemCount(); r++) {
        const QTreeWidgetItem* item = list.topLevelItem(r);
        std::vector<QVariant> row;
        for (int c = 0; c < list.columnCount(); c++)
            for (int role : {int(Qt::DisplayRole), int(Qt::UserRole), int(Qt::ForegroundRole),
                             int(Qt::BackgroundRole)})
                row.push_back(item->data(c, role));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// A busy room sends a record per change: each changes its own row of the list and leaves the
// others as they were, and the list ends as drawing it whole would draw it.
TEST_F(LobbyPanesTest, UserAndTableRecordsChangeTheirRowsAloneAsAWholeRedrawWouldShowThem) {
    platform::testing::NoticeQueue notices;
    platform::testing::ScopedWindowPoster posted(&notices);
    enginetest::HeadlessTable headless(1);
    CMj& table = *headless.table;
    InstallLobbyWindows(&panes);
    const auto feed = [&](const GameMsg& record) {
        if (MsgType(record.data()) == SC_TABLE_INFO)
            OnTableInfo(table, record.data());
        else
            OnUserInfo(table, record.data());
    };
    for (int i = 0; i < 20; i++) feed(Encode(UserRecord("u" + std::to_string(i), ScUserInfo::kAdd, 100 * i)));
    feed(Encode(UserRecord("me", ScUserInfo::kAdd, 500)));
    ASSERT_EQ(panes.ListView1->topLevelItemCount(), 21);
    const auto mark = [&](int row) {
        panes.ListView1->topLevelItem(row)->setData(0, Qt::UserRole + 1, row);
    };
    for (int row = 0; row < 21; row++) mark(row);

    feed(Encode(UserRecord("u5", ScUserInfo::kUpdate, 4321)));
    feed(Encode(UserRecord("u9", ScUserInfo::kAdd, 77, 2)));  // listed again, now a member
    feed(Encode(UserRecord("u2", ScUserInfo::kRemove)));
    feed(Encode(UserRecord("new", ScUserInfo::kAdd, 10)));
    ScTableInfo seated;
    seated.table = 3;
    TableInfo t{};
    std::strcpy(t.name[0], "u7");
    std::strcpy(t.name[1], "me");
    t.state[0] = t.state[1] = 1;
    t.ready[1] = 1;
    std::memcpy(seated.info, &t, sizeof t);
    feed(Encode(seated));

    // The rows no record touched are the items they were; the changed and the new show anew.
    ASSERT_EQ(panes.ListView1->topLevelItemCount(), 21);
    EXPECT_EQ(panes.ListView1->topLevelItem(0)->text(kColumnName), "me");
    for (int row = 1; row < 20; row++)
        EXPECT_EQ(panes.ListView1->topLevelItem(row)->data(0, Qt::UserRole + 1).toInt(),
                  row < 3 ? row : row + 1)
            << row;
    EXPECT_EQ(panes.ListView1->topLevelItem(5)->text(kColumnScore), "4321");
    EXPECT_EQ(panes.ListView1->topLevelItem(20)->text(kColumnName), "new");
    const auto incremental = Shown(*panes.ListView1);
    const auto picture = std::filesystem::path(MJ_TEST_OUT_DIR) / "pictures";
    std::filesystem::create_directories(picture);
    panes.ListView1->resize(400, 420);  // every row in sight, for a person to look at
    EXPECT_TRUE(panes.ListView1->grab().save(
        QString::fromStdString((picture / "lobby_users_after_records.png").string())));
    panes.ListsChanged();
    EXPECT_EQ(incremental, Shown(*panes.ListView1));
    EXPECT_EQ(panes.ListView1->topLevelItem(9)->foreground(3).color(), QColor(255, 0, 0));
    EXPECT_EQ(panes.ListView1->topLevelItem(7)->data(kColumnTableState, Qt::UserRole).toInt(),
              kImageSeated);
    EXPECT_EQ(panes.ListView1->topLevelItem(0)->data(kColumnTableState, Qt::UserRole).toInt(),
              kImageStarted);
    InstallLobbyWindows(nullptr);
}

namespace {

// The user list in a program folder of its own, where its pictures are.
class UserListPicturesTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ClearLobby();
        std::strcpy(szMyName, "me");
        panes = std::make_unique<QtLobbyWindows>(&main);
    }
    void TearDown() override {
        panes.reset();
        ClearLobby();
        szMyName[0] = '\0';
        ShellTest::TearDown();
    }
    QWidget main;
    std::unique_ptr<QtLobbyWindows> panes;
};

UserItem PlacedRow(const char* name, int kind, int tableImage, int picture) {
    UserItem row = Row(name, kind, 100);
    row.tableImage = tableImage;
    row.avatarImage = kAvatarImageBase + picture;
    row.image = kind > 0 ? kImageMember : kImageNone;
    return row;
}

// Pixels of a cell that differ from the cell's own background (its top-left corner).
int InkIn(const QImage& list, const QRect& cell) {
    const QRgb paper = list.pixel(cell.topLeft());
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); y++)
        for (int x = cell.left(); x <= cell.right(); x++) ink += list.pixel(x, y) != paper;
    return ink;
}

}  // namespace

// Each row shows where its user is (in the lobby, seated, ready, playing), the user's picture,
// and a listed member's mark: a player sees who is free to invite.
TEST_F(UserListPicturesTest, EachRowShowsItsPlaceItsPictureAndTheMemberMark) {
    Lobby.ListView1.rows = {PlacedRow("me", 0, kImageInLobby, 1), PlacedRow("seat", 0, kImageSeated, 8),
                            PlacedRow("ready", 0, kImageStarted, 3), PlacedRow("play", 0, kImagePlaying, 12),
                            PlacedRow("adm", 1, kImageInLobby, 6)};
    panes->ListsChanged();
    QTreeWidget& list = *panes->ListView1;
    list.resize(400, 160);
    const QImage shown = list.viewport()->grab().toImage();
    SavePng(list.grab().toImage(), "lobby_user_icons");
    const int rows = list.topLevelItemCount();
    ASSERT_EQ(rows, 5);
    std::vector<QImage> stateIcons;
    for (int r = 0; r < rows; r++) {
        QTreeWidgetItem* item = list.topLevelItem(r);
        const QRect row = list.visualItemRect(item);
        const auto cell = [&](int c) {
            return QRect(list.header()->sectionViewportPosition(c), row.top(),
                         list.header()->sectionSize(c), row.height());
        };
        const bool member = r == 4;
        EXPECT_EQ(InkIn(shown, cell(kColumnMember)) > 0, member) << r;
        EXPECT_GT(InkIn(shown, cell(kColumnTableState)), 10) << r;
        EXPECT_GT(InkIn(shown, cell(kColumnAvatar)), 10) << r;
        stateIcons.push_back(item->icon(kColumnTableState).pixmap(16, 16).toImage());
    }
    // The four places look different from each other; the fifth row is in the lobby again.
    for (int a = 0; a < 4; a++)
        for (int b = a + 1; b < 4; b++) EXPECT_NE(stateIcons[a], stateIcons[b]) << a << b;
    EXPECT_EQ(stateIcons[0], stateIcons[4]);
}
