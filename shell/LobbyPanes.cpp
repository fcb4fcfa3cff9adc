/*
 * Shows the lobby's model, Lobby, in Qt widgets on the main window: the room tree, the user list,
 * the invitation list and two menus. The model is changed elsewhere; ListsChanged refills every
 * list, while UserRowChanged, UserRowInserted and UserRowRemoved patch one row when the list's row
 * count fits the change and refill otherwise. The user menu is rebuilt on each popup from a
 * UserMenuState, its actions bound to the user's name. Online dialogs run modally through
 * ShowOnlineDialog, which remembers the innermost one so CloseOnlineDialog can end it; talk
 * windows are owned by TalkForms and found by peer name.
 */
#include "shell/LobbyPanes.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "graphics/FrameDialogs.h"
#include "graphics/LevelTable.h"
#include "online/AvatarChoice.h"
#include "online/GameMsgClient.h"
#include "online/MenuPlace.h"
#include "online/NetRoom.h"
#include "online/NetworkStart.h"
#include "online/qt/NetSetForm.h"
#include "online/qt/RoomListForm.h"
#include "online/qt/TalkForm.h"
#include "platform/Bmp.h"
#include "platform/Desktop.h"
#include "platform/Path.h"
#include "platform/qt/QtPlainText.h"
#include "platform/qt/QtSurfaceImage.h"
#include "shell/Modal.h"
#include "shell/QtText.h"

namespace {

// The lobby's panes beside the table: the room tree under its title, the user list below.
constexpr QRect kTreeRect(600, 92, 192, 150);
// Starts 8 pixels below the tree, which ends at y 242.
constexpr QRect kUsersRect(600, 250, 192, 190);
// Only its size: ShowInviteList places it each time it is shown.
constexpr QSize kInviteSize(300, 230);

// The quick-chat menu, each phrase sent as its own caption.
const char* const kPhrases[] = {
    "大家好，很高兴见到各位！", "打快点吧,我都要睡着了。", "你的牌打的太好了！",
    "让穷人吃吃牌吧。", "简直不敢相信我的眼睛。", "我们交个朋友吧，能告诉我你的联系方法么？",
    "各位，真不好意思，我要离开下。", "又断线了，网络怎么这么差啊！",
    "不要吵，有什么好吵的，专心游戏吧！"};

// Windows colours 0x00BBGGRR.
QColor Bgr(unsigned v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// A flat list, hidden until ShowLobbyPanes shows it.
QTreeWidget* MakeList(QWidget* parent, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setColumnCount(headers.size());
    list->setHeaderLabels(headers);
    list->setFont(ShellFont(12));
    list->hide();
    return list;
}

// The user list's pictures: its marks (the member mark, then the four table states) and the
// lobby's small faces made list-sized.
constexpr char kMarksPicture[] = "Graphic\\NetForm\\UserMarks.bmp";
constexpr char kFacesPicture[] = "Graphic\\Face\\小头像.bmp";
constexpr int kIconSize = 16;
constexpr std::uint16_t kColourKey = platform::Rgb565(255, 0, 255);  // the pictures' magenta

// Cell after cell of a strip of `cells` pictures, each made an icon at `first` onwards.
void AddStrip(std::vector<QIcon>& icons, const char* gbkPath, int cells, int first) {
    // A missing picture leaves its icons null, and their cells draw nothing.
    std::unique_ptr<platform::Surface> strip = platform::LoadBmpFile(platform::ProgramPath(gbkPath));
    if (!strip) return;
    strip->SetColorKey(kColourKey);
    const QImage picture = platform::SurfaceImage(*strip);
    // Integer division: a 100-pixel strip of 3 cells gives cells 33 wide and leaves the last pixel
    // column unused.
    const int width = picture.width() / cells;
    for (int i = 0; i < cells; i++)
        icons[static_cast<std::size_t>(first + i)] = QIcon(QPixmap::fromImage(
            picture.copy(i * width, 0, width, picture.height())
                .scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

std::vector<QIcon> UserListImages() {
    // One icon per image index from 0 to kImagePlaying; indices no strip fills stay empty icons.
    std::vector<QIcon> icons(kImagePlaying + 1);
    AddStrip(icons, kFacesPicture, kAvatarPictures, kAvatarImageBase + 1);
    AddStrip(icons, kMarksPicture, kImagePlaying - kImageMember + 1, kImageMember);
    return icons;
}

QStringList Gbk(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list << FromGbk(t);
    return list;
}

}  // namespace

QtLobbyWindows::QtLobbyWindows(QWidget* mainWindow)
    : main_(mainWindow) {
    // One column with no header: the tree shows the server and its rooms by name only.
    TreeView1 = MakeList(mainWindow, {QString()});
    TreeView1->setRootIsDecorated(true);
    TreeView1->header()->hide();
    TreeView1->setGeometry(kTreeRect);
    ListView1 = MakeList(mainWindow, Gbk({"", "", "", "姓名", "积分", "级别", "总局数", "和牌率", "逃跑"}));
    ListView1->setGeometry(kUsersRect);
    // The first three columns hold only icons, so 20 pixels suffice.
    for (int c = 0; c < 3; c++) ListView1->setColumnWidth(c, 20);
    ListView1->setIconSize(QSize(kIconSize, kIconSize));
    ImageList1 = UserListImages();
    ListView2 = MakeList(mainWindow, Gbk({"姓名", "积分", "等级", "总局数", "和牌率"}));
    ListView2->resize(kInviteSize);
    PopupMenu1 = new QMenu(mainWindow);
    PopupMenu2 = new QMenu(mainWindow);
    for (const char* phrase : kPhrases)
        QObject::connect(platform::AddPlainAction(*PopupMenu2, FromGbk(phrase)), &QAction::triggered,
                         [phrase] { SendLobbyChat(phrase); });
    QObject::connect(ListView1->header(), &QHeaderView::sectionClicked,
                     [this](int column) { ListView1ColumnClick(column); });
    // Any button pressed on a row opens the user menu.
    QObject::connect(ListView1, &QTreeWidget::itemPressed, [this](QTreeWidgetItem*, int) {
        // itemPressed gives no position, so the cursor is mapped into viewport coordinates, the
        // ones itemAt expects.
        ListView1MouseDown(ListView1->viewport()->mapFromGlobal(QCursor::pos()));
    });
    QObject::connect(TreeView1, &QTreeWidget::itemDoubleClicked,
                     [this](QTreeWidgetItem* item, int) { TreeView1DblClick(item); });
    QObject::connect(ListView2, &QTreeWidget::currentItemChanged,
                     [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                         // -1 when no item is current; otherwise the row index, the same as the
                         // model's, since FillInvites adds rows in model order.
                         Lobby.inviteSelected = item ? ListView2->indexOfTopLevelItem(item) : -1;
                     });
}

QtLobbyWindows::~QtLobbyWindows() = default;

void QtLobbyWindows::ListsChanged() {
    FillUsers();
    FillRooms();
    FillInvites();
}

void QtLobbyWindows::FillUsers() {
    ListView1->clear();
    // Items made with the list as parent are appended, so each widget row matches the model row of
    // the same index.
    for (int row = 0; row < Lobby.ListView1.Count(); row++)
        FillUser(*new QTreeWidgetItem(ListView1), row);
}

// The own row white on blue-grey, listed members red on sand, other rows in the list's colours.
void QtLobbyWindows::FillUser(QTreeWidgetItem& item, int row) {
    const UserItem& user = Lobby.ListView1.rows[static_cast<std::size_t>(row)];
    const UserInfo& u = user.info;
    // The first three columns carry icons only and get empty text.
    const QString texts[] = {QString(), QString(), QString(), FromGbk(UserName(u)),
                             QString::number(u.score), FromGbk(LevelForScore(u.score).title),
                             QString::number(u.games), FromGbk(WinRateText(u)),
                             QString::number(u.escapes)};
    for (int c = 0; c < static_cast<int>(std::size(texts)); c++) item.setText(c, texts[c]);
    // The member mark, the table state and the avatar picture, each in its icon column.
    const int images[] = {user.image, user.tableImage, user.avatarImage};
    for (int c = 0; c < static_cast<int>(std::size(images)); c++) {
        item.setData(c, Qt::UserRole, images[c]);
        // Icon gives an empty icon for an index outside ImageList1, such as -1.
        item.setIcon(c, Icon(images[c]));
    }
    // Left null for other rows, which clears any colours an item kept from an earlier fill in
    // UserRowChanged.
    QVariant ink, paper;
    if (UserName(u) == szMyName) {
        ink = QBrush(Bgr(0xFFFFFF));
        paper = QBrush(Bgr(0xD6BA94));
    } else if (u.kind == 1 || u.kind == 2) {
        ink = QBrush(Bgr(0x0000FF));
        paper = QBrush(Bgr(0xDED3A5));
    }
    for (int c = 0; c < ListView1->columnCount(); c++) {
        item.setData(c, Qt::ForegroundRole, ink);
        item.setData(c, Qt::BackgroundRole, paper);
    }
}

// A row at a time while the Qt list matches the lobby's row for row; otherwise the whole list.
// A changed row tells the list nothing row by row (the list's search for the row's place walks
// all its rows): the visible rows are drawn again, once for all the changes before the next
// paint.
void QtLobbyWindows::UserRowChanged(int row) {
    // The list must already have as many rows as the model: with 12 in the model and 11 in the
    // list, the whole list is refilled.
    if (ListView1->topLevelItemCount() != Lobby.ListView1.Count()) return FillUsers();
    {
        // The blocker ends at the brace, so the viewport update below runs with signals back on.
        const QSignalBlocker quiet(ListView1->model());
        FillUser(*ListView1->topLevelItem(row), row);
    }
    ListView1->viewport()->update();
}

void QtLobbyWindows::UserRowInserted(int row) {
    // The model already holds the new row, so the list must be one short: 8 rows in the model need
    // 7 in the list.
    if (ListView1->topLevelItemCount() != Lobby.ListView1.Count() - 1) return FillUsers();
    // Filled before it is inserted, so the list receives the finished row.
    auto* item = new QTreeWidgetItem;
    FillUser(*item, row);
    ListView1->insertTopLevelItem(row, item);
}

void QtLobbyWindows::UserRowRemoved(int row) {
    // The model has already lost the row, so the list must have one more than the model.
    if (ListView1->topLevelItemCount() != Lobby.ListView1.Count() + 1) return FillUsers();
    // takeTopLevelItem hands the item back without deleting it, so it is deleted here.
    delete ListView1->takeTopLevelItem(row);
}

QIcon QtLobbyWindows::Icon(int image) const {
    if (image < 0 || image >= static_cast<int>(ImageList1.size())) return QIcon();
    return ImageList1[static_cast<std::size_t>(image)];
}

void QtLobbyWindows::FillRooms() {
    TreeView1->clear();
    const RoomTree& tree = Lobby.TreeView1;
    // Without a server the tree stays empty.
    if (!tree.hasServer) return;
    auto* server = new QTreeWidgetItem(TreeView1, {FromGbk(tree.server.text)});
    for (const RoomNode& room : tree.rooms) {
        auto* node = new QTreeWidgetItem(server, {FromGbk(room.text)});
        if (room.image == kTreeCurrentRoomImage) node->setForeground(0, QBrush(Qt::darkRed));
    }
    // Set after the rooms are added, from the model's flag, on every fill.
    server->setExpanded(tree.expanded);
}

void QtLobbyWindows::FillInvites() {
    ListView2->clear();
    // All five columns show text the model has already formatted.
    for (const InviteRow& row : Lobby.ListView2)
        new QTreeWidgetItem(ListView2, {FromGbk(row.name), FromGbk(row.score), FromGbk(row.level),
                                        FromGbk(row.games), FromGbk(row.winRate)});
}

void QtLobbyWindows::ShowLobbyPanes(bool shown) {
    ListView1->setVisible(shown);
    TreeView1->setVisible(shown);
    if (Banner) Banner->setVisible(shown);
    // Showing the lobby hides the invitations; hiding it leaves the invitation list as it is.
    if (shown) ListView2->hide();
}

void QtLobbyWindows::ShowInviteList(bool shown, int x, int y) {
    if (shown) {
        // Refilled on each showing so it matches the model at that moment; (x, y) is a place in
        // the main window.
        FillInvites();
        ListView2->move(x, y);
    }
    ListView2->setVisible(shown);
}

void QtLobbyWindows::PopupUserMenu(const UserMenuState& menu, const std::string& user, int x,
                                   int y) {
    shownMenu = menu;
    szMenuUser = user;
    // Rebuilt from nothing on every popup; the old actions, their connections and the admin
    // submenu go with clear().
    PopupMenu1->clear();
    for (int i = 0; i < kUserMenuItemCount; i++) {
        const UserMenuItem& m = menu[i];
        if (!m.visible) continue;
        // A caption of "-" stands for a separator.
        if (m.caption == "-") {
            PopupMenu1->addSeparator();
            continue;
        }
        // The manager entry becomes a submenu with two fixed admin commands.
        if (i == Manager) {
            QMenu* sub = platform::AddPlainMenu(*PopupMenu1, FromGbk(m.caption));
            QObject::connect(platform::AddPlainAction(*sub, FromGbk("踢出游戏")), &QAction::triggered,
                             [user] { UserMenuAdmin(user, CsAdmin::kRemove); });
            QObject::connect(platform::AddPlainAction(*sub, FromGbk("禁言")), &QAction::triggered,
                             [user] { UserMenuAdmin(user, CsAdmin::kMute); });
            continue;
        }
        QAction* action = platform::AddPlainAction(*PopupMenu1, FromGbk(m.caption));
        action->setEnabled(m.enabled);
        // Entries not listed in the switch are added but do nothing when chosen.
        switch (i) {
            case N9: QObject::connect(action, &QAction::triggered, [user] { UserMenuJoinTable(user); }); break;
            case N11: QObject::connect(action, &QAction::triggered, [user] { UserMenuTalk(user); }); break;
            case N14: QObject::connect(action, &QAction::triggered, [user] { UserMenuAddress(user); }); break;
            case N26:
                QObject::connect(action, &QAction::triggered,
                                 [user] { UserMenuAdmin(user, CsAdmin::kRemove); });
                break;
            default: break;
        }
    }
    // (x, y) are main-window coordinates, mapped to the screen; with the main window hidden, no
    // menu opens.
    if (main_->isVisible()) PopupMenu1->popup(main_->mapToGlobal(QPoint(x, y)));
}

// The menu opens at the click and stays inside the table: where it would pass the right or the
// bottom edge it opens to the left of or above the click.
void QtLobbyWindows::PopupPhrases(int x, int y) {
    if (!main_->isVisible()) return;
    // sizeHint gives the menu's size before it shows, which the placement needs.
    const QSize size = PopupMenu2->sizeHint();
    const MenuCorner at =
        MenuCornerInside(x, y, size.width(), size.height(), main_->width(), main_->height());
    PopupMenu2->popup(main_->mapToGlobal(QPoint(at.x, at.y)));
}

bool QtLobbyWindows::EditTablePrefs(TablePrefsFields& fields) {
    TNetSetForm form(main_);
    form.Fill(fields);
    // On any result but Accepted, `fields` is left as it was.
    if (ShowOnlineDialog(form) != QDialog::Accepted) return false;
    fields = form.Read();
    return true;
}

void QtLobbyWindows::ShowRoomList() {
    TRoomListForm form(main_);
    form.Fill();
    ShowOnlineDialog(form);
}

int QtLobbyWindows::ShowOnlineDialog(QDialog& dialog) {
    // Dialogs may nest: each call saves the one outside it and restores it on return, so
    // onlineDialog_ always names the innermost.
    QDialog* const outer = std::exchange(onlineDialog_, &dialog);
    const int result = ShowModal(dialog);
    onlineDialog_ = outer;
    return result;
}

// Its modal loop ends, and the boxes that wait for it show.
void QtLobbyWindows::CloseOnlineDialog() {
    // reject() ends ShowModal's loop for the innermost dialog; with none open nothing happens.
    if (onlineDialog_) onlineDialog_->reject();
}

TTalkForm* QtLobbyWindows::FindTalk(const std::string& peer) const {
    // The first form whose peer matches; peers are unique as long as OpenTalkWindow is the only
    // place that adds forms.
    for (const auto& form : TalkForms)
        if (form->PeerName() == peer) return form.get();
    return nullptr;
}

bool QtLobbyWindows::AddTalkLine(const std::string& peer, const std::string& line) {
    TTalkForm* form = FindTalk(peer);
    if (!form) return false;
    form->AddLine(line);
    // An empty line follows each message.
    form->AddLine("");
    QApplication::alert(form, 0);  // until the window comes to the foreground
    return true;
}

bool QtLobbyWindows::OpenTalkWindow(const std::string& peer) {
    // An open window is shown again and never counts against the limit.
    if (TTalkForm* open = FindTalk(peer)) {
        open->show();
        return true;
    }
    // False tells the caller no window was opened.
    if (TalkWindowCount() >= kMaxTalkWindows) return false;
    // Made without a parent: each is a top-level window owned through TalkForms.
    TalkForms.push_back(std::make_unique<TTalkForm>(peer));
    CentreOver(*TalkForms.back(), main_ ? main_->window() : nullptr);
    TalkForms.back()->show();
    return true;
}

// Each is deleted once back in the event loop: the end of online play may come from inside a
// talk window's own send, whose window must outlive it.
void QtLobbyWindows::CloseTalkWindows() {
    for (std::unique_ptr<TTalkForm>& form : TalkForms) {
        form->hide();
        // release hands the window to deleteLater, so the pointer no longer deletes it; clear()
        // then drops the empty pointers.
        form.release()->deleteLater();
    }
    TalkForms.clear();
}

void QtLobbyWindows::TalkClosed(const std::string& peer) {
    for (auto it = TalkForms.begin(); it != TalkForms.end(); ++it)
        if ((*it)->PeerName() == peer) {
            // erase destroys the pointer and the form at once; only the first match goes.
            TalkForms.erase(it);
            return;
        }
}

void QtLobbyWindows::ListView1ColumnClick(int column) {
    ::ListView1ColumnClick(Lobby.ListView1, Lobby.sort, column, szMyName);
    for (int c = 0; c < ListView1->columnCount(); c++) {
        QString text = ListView1->headerItem()->text(c);
        // U+25B2 and U+25BC are the up and down triangles; both come off every header, then one
        // goes back on the sorted column: an ascending sort on "积分" shows "积分▲".
        text.remove(QChar(0x25B2)).remove(QChar(0x25BC));
        if (c == Lobby.sort.arrowColumn)
            text += Lobby.sort.arrowImage == kArrowAscending ? QChar(0x25B2) : QChar(0x25BC);
        ListView1->headerItem()->setText(c, text);
    }
    // The model's rows have a new order, so the whole list is refilled.
    FillUsers();
}

// Not while the server is awaited or an invitation is up.
void QtLobbyWindows::ListView1MouseDown(QPoint point) {
    if (bInfoShown || bInviteShown) return;
    QTreeWidgetItem* item = ListView1->itemAt(point);
    if (!item) return;
    const int row = ListView1->indexOfTopLevelItem(item);
    // The row is checked against the model, which the list may not match row for row.
    if (row < 0 || row >= Lobby.ListView1.Count()) return;
    const UserInfo& user = Lobby.ListView1.rows[row].info;
    // From viewport to main-window coordinates, the place the user menu opens at.
    const QPoint at = ListView1->viewport()->mapTo(main_, point);
    PopupUserMenuAt(user, at.x(), at.y(), MenuOpener::kList);
}

void QtLobbyWindows::TreeView1DblClick(QTreeWidgetItem* item) {
    // Only rooms enter: the server node has no parent and is ignored, like a null item; the room's
    // index is its place under the server.
    if (!item || !item->parent()) return;
    EnterRoomFromTree(item->parent()->indexOfChild(item));
}
