/*
 * Builds byte streams of encoded lobby records that the client must survive: texts that look like
 * markup, records out of order or with out-of-range numbers, text fields with no terminator, and
 * floods. Each builder encodes records, copies them into a std::string through Bytes and
 * concatenates them in the order the client will read them. Filled instead makes raw records whose
 * bytes from a given offset on are letters, so no text field ends in a NUL.
 */
#include "tools/testserver/LobbyHostileCases.h"

#include "online/GameMsgServer.h"

namespace testserver {

namespace {

std::string Bytes(const GameMsg& msg) { return std::string(msg.begin(), msg.end()); }

// The client's own name in the default accounts' first user.
constexpr char kOwnName[] = "tester";

std::string User(const std::string& name, int op, int table, int chair) {
    ScUserInfo u;
    u.op = op;
    u.name = name;
    // A table of 0 means the user is not at a table; User("other", kAdd, 101, 9) gives atTable
    // true at table 101, chair 9.
    u.atTable = table != 0;
    u.table = table;
    u.chair = chair;
    return Bytes(Encode(u));
}

std::string Entered(int room) {
    ScRoomInfo r;
    r.entered = true;
    r.room = room;
    return Bytes(Encode(r));
}

// A record of a type whose bytes from `from` on are all 'A' + n % 26 (no NUL anywhere).
std::string Filled(int type, int from) {
    GameMsg r = NewGameMsg(type);
    // Index 3 gets 'D' and index 28 gets 'C'; bytes before `from` keep what NewGameMsg set.
    for (int i = from; i < kGameMsgSize; i++) r[i] = static_cast<std::uint8_t>('A' + i % 26);
    return Bytes(r);
}

}  // namespace

// Three boxes and the link dialog: as many as wait in the client's queue at once.
std::vector<std::string> MarkupBoxTexts() {
    // The address is 23 characters plus 104 'a's, which makes 127.
    return {
        "图片<img src=\"/dev/zero\">测试",
        "<a href=\"file:///etc/passwd\">点这里打开程序</a> <b>b</b> &lt; a < b <style>p { font-size: 200px }</style>",
        "http://www.example.com/" + std::string(104, 'a'),
    };
}

std::string MarkupTexts() {
    const std::vector<std::string> boxes = MarkupBoxTexts();
    // Box, notice, box: the same order as MarkupBoxTexts returns.
    std::string b = Bytes(Encode(ScMessageBox{boxes[0]})) + Bytes(Encode(ScNotice{boxes[1]})) +
                    Bytes(Encode(ScMessageBox{boxes[2]}));
    b += Bytes(Encode(ScLinkNotice{"<img src=\"/dev/zero\">看看", "<b>点这里</b>", "file:///etc/passwd"}));
    ScTalk talk;
    talk.sender = "<b>peer</b>";
    talk.text = "<a href=\"file:///etc/passwd\">x</a><img src=\"/dev/zero\">";
    return b + Bytes(Encode(talk));
}

std::string LobbyRecordsOutOfOrder() {
    // These room records and the list end arrive before any list begin.
    std::string b = Bytes(Encode(ScRoomAdd{0, "early"})) + Bytes(Encode(ScRoomUserCount{0, 5})) +
                    Bytes(Encode(ScRoomListEnd{})) + Entered(0);
    // The list declares 2 rooms, but three are added and room 9 lies beyond the count.
    b += Bytes(Encode(ScRoomListBegin{2, "server"}));
    for (int room : {0, 1, 9}) b += Bytes(Encode(ScRoomAdd{room, "room"}));
    b += Bytes(Encode(ScRoomUserCount{9, 3})) + Bytes(Encode(ScRoomUserCount{-1, 3}));
    b += Entered(9) + Entered(200);
    ScTableInfo t;
    for (int table : {100, 255}) {
        t.table = table;
        b += Bytes(Encode(t));
    }
    b += User(kOwnName, ScUserInfo::kAdd, 0, 0) + User("other", ScUserInfo::kAdd, 101, 9);
    b += User(kOwnName, ScUserInfo::kRemove, 0, 0) + User("nobody", ScUserInfo::kUpdate, 0, 0);
    b += Bytes(Encode(ScInvite{250, "invite"}));
    return b;
}

std::string LobbyTextsUnterminated() {
    std::string b = Filled(SC_ROOM_LIST_BEGIN, 3);
    // The count is set after filling, so it is the only readable value below byte 3.
    b[2] = 1;  // one room
    std::string add = Filled(SC_ROOM_ADD, 3);
    add[1] = 0;
    b += add;
    b += Filled(SC_USER_INFO, 3).replace(2, 1, 1, '\x01');
    b += Filled(SC_TABLE_INFO, 4).replace(3, 1, 1, '\x02');
    // Filled from byte 1, so every text field of these records runs to the record's end.
    for (int type : {SC_ROOM_CHAT, SC_TALK, SC_NOTICE, SC_MESSAGEBOX, SC_LINK_NOTICE, SC_BACK_TO_ROOM})
        b += Filled(type, 1);
    std::string invite = Filled(SC_INVITE, 3);
    invite[1] = 4;
    return b + invite;
}

std::string LobbyFloods() {
    std::string b = Bytes(Encode(ScRoomListBegin{255, "server"}));
    // Counting wraps at 256, so from i = 256 on the indexes repeat: room 0 is added again as
    // "r256".
    for (int i = 0; i < 300; i++) b += Bytes(Encode(ScRoomAdd{i % 256, "r" + std::to_string(i)}));
    for (int i = 0; i < 4200; i++) b += User("u" + std::to_string(i), ScUserInfo::kAdd, 0, 0);
    for (int i = 0; i < 20; i++) {
        ScTalk talk;
        talk.sender = "t" + std::to_string(i);
        talk.text = "hi";
        b += Bytes(Encode(talk));
    }
    return b;
}

}  // namespace testserver
