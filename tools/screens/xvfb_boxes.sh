#!/usr/bin/env bash
# The program's own message boxes in the real program under a virtual X server, on a bare
# desktop or under a window manager, with a screenshot of each: a damaged saved game named on
# the command line; an offline game whose folder cannot be written, left with 离开 (the
# failure box, and the table stays); the same game closed with the window's close button (the
# exit window's 确定, then the question whether to end without saving: 否 keeps the table, 是
# ends the program and leaves the last good save as it was).
#
#   tools/screens/xvfb_boxes.sh [build folder] [--wm]      (default: build, no window manager)
#
# Needs Xvfb, xdotool, ImageMagick (import, compare), python3 and chattr; --wm needs openbox.
# The program runs from a scratch copy of <build>/game.  The PNGs go to
# <build>/screens-boxes-bare/ or <build>/screens-boxes-openbox/.  The script ends what it
# started and makes the saved-games folder writable again.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb_common.sh"
need_tools Xvfb xdotool import compare python3 chattr
begin_run boxes program "$@"

finish() {
    [[ -d "$game/Save" ]] && chattr -i "$game/Save" 2>/dev/null
    stop_started
}
trap finish EXIT

rm -rf "$game/Save"

start_xvfb 80 89
[[ $desktop == openbox ]] && start_openbox

# A box whose title matches comes up: its screenshot, then Return answers it (it must have the
# keyboard) and it goes.
shoot_box_and_answer() {
    local title=$1 name=$2
    wait_window "$title" 10 >/dev/null || fail "$name" "no box $title"
    sleep 0.5
    shot "$name"
    xdotool key Return
    wait_gone "$title" 5 || fail "${name}_stays" "the box $title did not take the keyboard"
    sleep 1
}

# 菜单, then its 离开.
leave_game() {
    click "$table" 733 562
    sleep 1
    click "$table" 750 440
}

# The exit window's 确定 after the close button, then the question of an unsaved game.
close_and_answer() {
    local answer=$1 name=$2 exitwin question
    python3 "$here/close_window.py" "$table"
    exitwin=$(exit_window) || fail "${name}_exit" "the exit window did not show"
    sleep 1
    click "$exitwin" 60 390
    question=$(wait_window '^询问$' 10) || fail "$name" "no question after the exit window"
    sleep 0.5
    shot "$name"
    # The box has the keyboard: Return answers its default 否, Shift+Tab then Return 是.
    if [[ $answer == yes ]]; then xdotool key shift+Tab Return; else xdotool key Return; fi
}

echo "== a damaged saved game named on the command line"
head -c 3392 /dev/urandom >"$game/mahjong damaged.cmj"
start_game "mahjong damaged.cmj"
pass_notice
shoot_box_and_answer '^信息$' 01_damaged_file_box
shot 02_start_screen_after_the_box
stop "$game_pid"
game_pid=""

echo "== a game saved by 离开, loaded again, its folder then made unwritable"
start_offline_game
leave_game
sleep 2
[[ -f "$game/Save/1.cmj" ]] || fail saved "离开 saved nothing"
good=$(md5sum <"$game/Save/1.cmj")
click "$table" 300 290   # the first slot's 读取
sleep 3
wait_still 30 || fail loaded "the loaded game never stood still"
chattr +i "$game/Save"

leave_game
shoot_box_and_answer '^错误$' 03_leave_save_failed
shot 04_table_stays_after_leave

echo "== closing the game that cannot be saved"
close_and_answer no 05_close_question
wait_gone '^询问$' 5 || fail 05_box_stays "the question did not take the keyboard"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail 06 "the program ended on 否"
shot 06_table_stays_after_no
close_and_answer yes 07_close_question_again
start=$SECONDS
while kill -0 "$game_pid" 2>/dev/null && ((SECONDS - start < 10)); do sleep 0.3; done
kill -0 "$game_pid" 2>/dev/null && fail 08 "the program did not end on 是"
game_pid=""
shot 08_program_ended_on_yes
[[ $(md5sum <"$game/Save/1.cmj") == "$good" ]] || { echo "the last good save changed" >&2; exit 1; }
echo "the last good save is untouched"
chattr -i "$game/Save"
rm -rf "$game"
echo "done"
