// The bytes of the hostile cases that concern the lobby's records (the rows are in the one
// table of HostileCases.cpp).
#pragma once

#include <string>
#include <vector>

namespace testserver {

// Room records before the list, room indexes beyond the count, table numbers out of range,
// an SC_USER_INFO that removes the user's own name.
std::string LobbyRecordsOutOfOrder();
// Every text field of the lobby's records filled without a terminator.
std::string LobbyTextsUnterminated();
// 4,200 users, 300 rooms and talk from 20 senders.
std::string LobbyFloods();

// Texts that read as markup (a picture of /dev/zero, a link to a local file, tags, entities, a
// style block) and a 127-character address: two server boxes, a notice, a link notice and a
// talk line, each to be shown as its characters.
std::string MarkupTexts();
// The texts of its server boxes and notice, in the order they are sent.
std::vector<std::string> MarkupBoxTexts();

}  // namespace testserver
