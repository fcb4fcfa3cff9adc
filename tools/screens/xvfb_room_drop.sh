#!/usr/bin/env bash
# The connection lost while the room list is up, in the real program under a virtual X server,
# on a bare desktop or under a window manager, with a screenshot of each step: the login
# dialog's login at the loopback test server, the lobby, a double click on the room that
# refuses everyone (its refusal, answered with Return, brings up the room list "请选择房间进入"),
# then the server ended.  The room list must close at once and the lost connection's box show
# over the login dialog; once the box is answered, the room list must not come back.  The
# script fails at the first step that does not come.
#
#   tools/screens/xvfb_room_drop.sh [build folder] [--wm]      (default: build, no window manager)
#
# Needs Xvfb, xdotool and ImageMagick (import, compare); --wm needs openbox.  The program runs
# from a scratch copy of <build>/game whose server lines lead to the test server's port.  The
# PNGs go to <build>/screens-room-drop-bare/ or <build>/screens-room-drop-openbox/.  The script
# ends the program, the server, the window manager and the X server it started, each by its id.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb_common.sh"
need_tools Xvfb xdotool import compare
begin_run room-drop server "$@"

trap stop_started EXIT

# The server on free ports; its first line names them.  Both server lines lead to it.
"$server" --game-port 0 --reg-port 0 --http-port 0 >"$out/server.out" 2>"$out/server.log" &
server_pid=$!
timeout 10 bash -c "until grep -q '^game=' '$out/server.out'; do sleep 0.2; done"
port=$(sed -n 's/^game=\([0-9]*\).*/\1/p' "$out/server.out")
sed -i "s/^port=.*/port=$port/" "$game/Dirconfig.ini"
echo "test server on port $port"

start_xvfb 60 69
[[ $desktop == openbox ]] && start_openbox

start_game
pass_notice
table=$(wait_window 'v4.2' 30) || fail table "the main window did not show"
sleep 4

echo "== the login dialog's login"
click "$table" 400 344   # 网络对战
sleep 2
click "$table" 412 296   # the first server line
sleep 2
[[ $desktop == bare ]] && xdotool windowfocus --sync "$table"
click "$table" 366 300   # 帐号
xdotool type --delay 100 tester
click "$table" 366 364   # 密码
xdotool type --delay 100 secret
sleep 0.5
shot 01_login
click "$table" 338 425   # 登录
sleep 3
wait_still 30 || fail lobby "the lobby never stood still"
shot 02_lobby

echo "== the full room, its refusal, the room list"
# A double click on the third room of the tree, 满员房间, which refuses every entry.
xdotool mousemove --window "$table" 681 135
sleep 0.3
xdotool click --repeat 2 --delay 80 1
wait_window '^信息$' 10 >/dev/null || fail refusal "no refusal box"
sleep 0.5
shot 03_refusal
xdotool key Return   # the box has the keyboard
wait_window '请选择房间进入' 10 >/dev/null || fail rooms "the room list did not show"
sleep 1
shot 04_room_list_before_the_drop

echo "== the server ends"
stop "$server_pid"
server_pid=""
wait_gone '请选择房间进入' 5 || fail rooms_stay "the room list stayed after the drop"
wait_window '^信息$' 5 >/dev/null || fail lost "no lost connection's box at once"
sleep 0.5
shot 05_after_the_drop_lost_box
xdotool key Return   # the box has the keyboard
wait_gone '^信息$' 5 || fail lost_stays "the lost connection's box did not take the keyboard"
sleep 2
xdotool search --onlyvisible --name '请选择房间进入' >/dev/null 2>&1 &&
    fail rooms_back "the room list came back"
shot 06_login_dialog_after_the_box
echo "done"
