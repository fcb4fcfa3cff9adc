// The lobby under the mouse and the keyboard: seat clicks and the seat request, the automatic
// seat search, the user menu of a seated player, the buttons, the room chat input line, and
// the table-partner preferences dialog with the record that tells the server.
#include <charconv>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/Mj.h"
#include "graphics/FrameDialogs.h"
#include "online/ChatGate.h"
#include "online/DataModule.h"
#include "online/GameMsgClient.h"
#include "online/Lobby.h"
#include "online/NetRoom.h"
#include "online/NetworkStart.h"
#include "online/OnlineAddresses.h"
#include "online/OnlineWindows.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "ui/DxChatWnd.h"
#include "ui/DxEdit.h"
#include "ui/DxTrackBar2.h"
#include "ui/InfoForm.h"

namespace {

// The info box's text while a seat request waits for the server's answer.
constexpr char kSeatWait[] = "正在进入游戏,请稍后...";
constexpr char kGameSiteUrl[] = "http://www.cuiling-game.net/";

// A face square of one table cell: the chair it stands for and the offset of its top-left corner
// from the cell's top-left. Each square is 32 pixels each way.
struct FaceSquare {
    int seat, dx, dy;
};
// Tested in this order; strict on all four sides.
constexpr FaceSquare kFaceSquares[4] = {{2, 59, 10}, {0, 59, 126}, {3, 5, 64}, {1, 113, 64}};

// Nothing happens while the info form does not exist; otherwise its text is replaced and it shows.
void ShowInfo(const char* gbkText) {
    auto* info = static_cast<CInfoForm*>(pInfoForm);
    if (!info) return;
    info->text = gbkText;
    info->Show();
}

// A whole decimal number: an optional '-' and at least one digit, nothing else (no '+', no
// blanks), within the range of int.  Anything else is not a number; a number too large for
// int is not taken cut down to 32 bits.
bool ParseNumber(const std::string& text, int* value) {
    const char* first = text.data();
    const char* last = first + text.size();
    int parsed = 0;
    const std::from_chars_result r = std::from_chars(first, last, parsed, 10);
    // from_chars fails on an empty text, on a leading '+' or blank, and on overflow
    // (result_out_of_range). On "12a" it succeeds but leaves ptr at 'a', which the second test
    // rejects. *value stays as it was on every failure.
    if (r.ec != std::errc() || r.ptr != last) return false;
    *value = parsed;
    return true;
}

void Warn(const char* gbkText) { platform::ShowMessage(gbkText, "翠岭", platform::MbIcon::Warning); }

}  // namespace

// The table area is a 3×2 grid of 170×175 cells starting at (28,80), six tables to a page. For
// (270,280): column 242/170=1, row 200/175=1, and the cell corner is (198,255). Chair 2's square
// spans 257–289 by 265–297, so the hit gives table page*6+4, chair 2. The outputs are written only
// on a hit.
bool CNetRoom::SeatAt(int px, int py, int* table, int* chair) const {
    if (!(px > 28 && px < 28 + 170 * 3 && py > 80 && py < 80 + 175 * 2)) return false;
    const int column = (px - 28) / 170, row = (py - 80) / 175;
    const int cx = 28 + 170 * column, cy = 80 + 175 * row;
    for (const FaceSquare& f : kFaceSquares) {
        const int left = cx + f.dx, top = cy + f.dy;
        if (px > left && px < left + 32 && py > top && py < top + 32) {
            *table = page * 6 + row * 3 + column;
            *chair = f.seat;
            return true;
        }
    }
    return false;
}

// owntable is set when the seat is asked for, before any answer arrives.
void CNetRoom::RequestSeat(int table, int chair) {
    owntable = table;
    SendLobbyRecord(Encode(CsSitDown{table, chair}));
    ShowInfo(kSeatWait);
}

// A click on a free seat sends the seat request and returns 0 without touching the buttons; an
// occupied seat or a table in a game is ignored. Any other press goes to the buttons, the pager
// and the chat, and the pressed button's index (negative when none) is returned. The button's
// action runs on the release, in OnLButtonUp. The result is -1 while the info box is up or outside
// a room.
int CNetRoom::OnLButtonDown(int px, int py) {
    if (bInfoShown) return -1;
    if (!InRoom()) {
        platform::ShowMessage("请先登录房间", "翠岭", platform::MbIcon::Information);
        return -1;
    }
    int table = 0, chair = 0;
    if (SeatAt(px, py, &table, &chair)) {
        const TableInfo* t = GetTable(table);
        if (!t || t->ingame || t->state[chair] != 0) return 0;
        RequestSeat(table, chair);
        return 0;
    }
    const int index = buttons.MouseDown(px, py);
    if (index >= 0) Redraw();
    if (pager->MouseDown(px, py)) Redraw();
    if (chat->MouseDown(px, py)) Redraw();
    return index;
}

// A seat with a player opens that player's user menu at the point; an empty seat or a missing
// table does nothing.
int CNetRoom::ShowSeatUserInfo(int px, int py) {
    if (bInfoShown) return -1;
    int table = 0, chair = 0;
    if (!SeatAt(px, py, &table, &chair)) return 0;
    const TableInfo* t = GetTable(table);
    if (!t || t->state[chair] == 0) return 0;
    // The name field need not end in a zero byte, so strnlen bounds it by the array's size.
    const std::string name(t->name[chair], strnlen(t->name[chair], sizeof t->name[chair]));
    // No menu opens when the seated name is not in the user list.
    if (const UserItem* user = Lobby.ListView1.Find(name))
        PopupUserMenuAt(user->info, px, py, MenuOpener::kLobbySeat);
    return 0;
}

// The table is redrawn once, and only when a button, the pager or the chat reacted. Dragging the
// pager turns the page to its position.
int CNetRoom::OnMouseMove(int px, int py) {
    const int index = buttons.MouseMove(px, py);
    bool changed = index >= 0;
    if (pager->MouseMove(px, py)) {
        page = pager->position;
        changed = true;
    }
    if (chat->MouseMove(px, py)) changed = true;
    if (changed) Redraw();
    return index;
}

int CNetRoom::OnLButtonUp(int px, int py) {
    const int index = buttons.MouseUp(px, py);
    if (pager->MouseUp(px, py)) page = pager->position;
    chat->MouseUp(px, py);
    // The table is drawn before the action runs, so the released button shows before a modal
    // dialog opens or the window closes.
    Redraw();
    if (index >= 0) OnButtonClicked(index);
    return index;
}

void CNetRoom::OnButtonClicked(int index) {
    switch (index) {
        case kPrefs:
            // The table is redrawn before the modal prefs dialog takes over.
            Redraw();
            ShowRoomPrefs();
            break;
        case kWebSite: platform::OpenUrl(kGameSiteUrl); break;
        case kLeave:
            // In bNetMode the main window closes. Otherwise the logoff record goes out before the
            // game socket closes, since it could not be sent after.
            if (bNetMode) {
                CurrentOnlineWindows()->CloseMainWindow();
            } else if (DataModule1) {
                SendLobbyRecord(Encode(CsLogoff{}));
                DataModule1->CloseGameSocket();
            }
            break;
        case kAutoSeat: AutoSeat(); break;
        case kAvatar: ShowAvatarChooser(); break;
        default: break;
    }
}

// A chair of -1 takes the lowest free chair. The result is -1 for a missing or playing table or a
// chair outside 0–3, 0 when the chosen seat is not free, and 1 when the request went out. The page
// turns to the table first: table 13 shows page 13/6=2.
int CNetRoom::SitDown(int table, int chair) {
    const TableInfo* t = GetTable(table);
    if (!t || t->ingame) return -1;
    SetPage(table / 6);
    Redraw();
    if (chair == -1) {
        for (int s = 0; s < 4; s++)
            if (t->state[s] == 0) {
                RequestSeat(table, s);
                return 1;
            }
        return 0;
    }
    if (chair < 0 || chair > 3) return -1;
    if (t->state[chair] != 0) return 0;
    RequestSeat(table, chair);
    return 1;
}

// The result is -1 for a missing or playing table, so AutoSeat, which looks only for counts 1 to
// 4, never picks one.
int CNetRoom::FreeSeatCount(int table) {
    const TableInfo* t = GetTable(table);
    if (!t || t->ingame) return -1;
    int free = 0;
    for (int s = 0; s < 4; s++)
        if (t->state[s] == 0) free++;
    return free;
}

// The fullest table that still has a free seat, the lowest number among equals.
void CNetRoom::ShowAvatarChooser() {
    const UserInfo& me = Lobby.MyInfo;
    AvatarUser user;
    user.sex = me.sex;
    user.picture = me.avatar;
    user.avatarId = me.userId;
    CurrentOnlineWindows()->ShowAvatarChooser(user);
}

// Table 2 with one free seat wins over table 0 with three. If tables 1 and 4 both have one free
// seat, table 1 wins. When every table is full, playing or missing, no request is sent.
void CNetRoom::AutoSeat() {
    for (int need = 1; need <= 4; need++)
        for (int table = 0; table < kLobbyTables; table++)
            if (FreeSeatCount(table) == need) {
                SitDown(table, -1);
                return;
            }
}

// Each value goes into the record only while its limit is on; refuseTalk is the inverse of
// P2PTalk.
void CNetRoom::SendTablePrefs() {
    CsTablePrefs prefs;
    prefs.acceptInvites = Invite != 0;
    prefs.addressFilter = IP == 0 ? 0 : IP;
    prefs.limitEscapes = ESCAPE != 0;
    if (ESCAPE) prefs.maxEscapeRate = ESCAPERATE;
    prefs.limit1 = LIMITSCORE1 != 0;
    if (LIMITSCORE1) prefs.value1 = LIMITSCORE1RATE;
    prefs.limit2 = LIMITSCORE2 != 0;
    if (LIMITSCORE2) prefs.value2 = LIMITSCORE2RATE;
    prefs.refuseTalk = P2PTalk == 0;
    SendLobbyRecord(Encode(prefs));
}

// The dialog's view of the stored prefs. IP 3 shows as combo item 1, and any other nonzero IP as
// item 0. A number text is filled only for a limit that is on and is otherwise left empty.
TablePrefsFields CNetRoom::RoomPrefsFields() const {
    TablePrefsFields f;
    f.invite = Invite != 0;
    f.sameAddress = IP != 0;
    f.addressItem = IP == 3 ? 1 : 0;
    f.escape = ESCAPE != 0;
    if (ESCAPE) f.escapeText = std::to_string(ESCAPERATE);
    f.limit1 = LIMITSCORE1 != 0;
    if (LIMITSCORE1) f.limit1Text = std::to_string(LIMITSCORE1RATE);
    f.limit2 = LIMITSCORE2 != 0;
    if (LIMITSCORE2) f.limit2Text = std::to_string(LIMITSCORE2RATE);
    return f;
}

// Fields are stored as they are read. If a number fails, the fields taken before it stay stored,
// nothing is sent, the failing flag goes back to 0 and false returns. Combo item 1 stores IP 3 and
// item 0 stores 4. Only the escape rate is range-checked, 0 to 100 inclusive.
bool CNetRoom::TakeRoomPrefs(const TablePrefsFields& f) {
    Invite = f.invite;
    IP = f.sameAddress ? (f.addressItem == 1 ? 3 : 4) : 0;
    ESCAPE = f.escape;
    if (ESCAPE) {
        int rate = 0;
        if (!ParseNumber(f.escapeText, &rate)) {
            ESCAPE = 0;
            Warn("输入的不是数字");
            return false;
        }
        if (rate < 0 || rate > 100) {
            ESCAPE = 0;
            Warn("逃跑率为0-100的数");
            return false;
        }
        ESCAPERATE = rate;
    }
    // Both limits go through one loop over references to the members. ParseNumber writes the value
    // only on success, so a bad text leaves the old value in place.
    const struct {
        bool on;
        const std::string& text;
        std::uint8_t& flag;
        int& value;
    } limits[2] = {{f.limit1, f.limit1Text, LIMITSCORE1, LIMITSCORE1RATE},
                   {f.limit2, f.limit2Text, LIMITSCORE2, LIMITSCORE2RATE}};
    for (const auto& l : limits) {
        l.flag = l.on;
        if (!l.on) continue;
        if (!ParseNumber(l.text, &l.value)) {
            l.flag = 0;
            Warn("输入的不是数字");
            return false;
        }
    }
    SendTablePrefs();
    return true;
}

// Cancel, or having no windows installed, changes nothing. On OK, a failed check shows a warning
// and the dialog does not reopen.
void CNetRoom::ShowRoomPrefs() {
    TablePrefsFields fields = RoomPrefsFields();
    if (!CurrentLobbyWindows()->EditTablePrefs(fields)) return;
    TakeRoomPrefs(fields);
}

// Enter (13) sends the line; any other key goes into the input as one byte. With bChatAllowed set,
// an empty line is refused before the flood gate, so it takes no turn. A sent line is cleared,
// both length and bytes, so the next line starts empty. The method always redraws and returns 1.
int CNetRoom::OnChatKey(int key) {
    if (key == 13) {
        if (chatInput->length == 0 && bChatAllowed) {
            AddChatLine("请不要发送空消息", 0x0000FF);
        } else if (!TakeChatTurn()) {
            AddChatLine(kChatFloodLine, 0x0000FF);
        } else {
            CsRoomChat line;
            line.text.assign(chatInput->text, static_cast<std::size_t>(chatInput->length));
            SendLobbyRecord(Encode(line));
            chatInput->length = 0;
            std::memset(chatInput->text, 0, sizeof chatInput->text);
        }
    } else {
        chatInput->OnChar(static_cast<unsigned char>(key & 0xFF));
    }
    Redraw();
    return 1;
}
