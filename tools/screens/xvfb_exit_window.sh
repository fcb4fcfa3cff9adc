#!/usr/bin/env bash
# Where the main window's modal dialogs stand in the real program under a virtual X server, on
# a bare desktop or under a window manager, with a screenshot of each showing: an offline game
# closed with the window's close button three times, the exit window answered with 取消 each
# time, the main window moved before the third; then the about box (F12) three times, closed
# with Escape, the main window moved back before the third.  Each showing must stand centred
# over the table (the main window's inside, without its frame), read where the X server has
# it; the script fails at the first that does not.
#
#   tools/screens/xvfb_exit_window.sh [build folder] [--wm]      (default: build, no window manager)
#
# Needs Xvfb, xdotool, xwininfo, ImageMagick (import, compare) and python3; --wm needs openbox.
# The program runs from a scratch copy of <build>/game.  The PNGs go to
# <build>/screens-exit-bare/ or <build>/screens-exit-openbox/.  The script ends what it started.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb_common.sh"
need_tools Xvfb xdotool xwininfo import compare python3
begin_run exit program "$@"

trap stop_started EXIT

rm -rf "$game/Save"

start_xvfb 60 69
[[ $desktop == openbox ]] && start_openbox

# "x y width height" of a window's inside on the screen, as the X server has it (xdotool adds
# a window manager's frame to a framed window's place).
inside() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# The window stands centred over the table, or the script fails with a screenshot named `tag`.
check_centred() {
    local win=$1 tag=$2 name=$3 tx ty tw th x y w h
    read -r tx ty tw th < <(inside "$table")
    read -r x y w h < <(inside "$win")
    local want_x=$((tx + (tw - w) / 2)) want_y=$((ty + (th - h) / 2))
    echo "$name: at $x,$y (${w}x$h), the table at $tx,$ty (${tw}x$th): centred is $want_x,$want_y"
    ((x == want_x && y == want_y)) || fail "$tag" "$name does not stand centred over the table"
}

# Moves the main window so that its inside stands at (x, y).
move_table() {
    xdotool windowmove "$table" "$1" "$2"
    sleep 1
    local tx ty tw th
    read -r tx ty tw th < <(inside "$table")
    if ((tx != $1 || ty != $2)); then
        # A window manager moves the frame there: the inside lands lower and to the right.
        xdotool windowmove "$table" "$(($1 * 2 - tx))" "$(($2 * 2 - ty))"
        sleep 1
    fi
}

echo "== an offline game on the table"
start_offline_game

echo "== closed three times, 取消 each time"
for showing in 1 2 3; do
    [[ $showing == 3 ]] && move_table 40 30
    python3 "$here/close_window.py" "$table"
    exitwin=$(exit_window) || fail "exit_$showing" "the exit window did not show"
    sleep 1
    shot "0${showing}_exit_window"
    check_centred "$exitwin" "exit_$showing" "exit window, showing $showing"
    click "$exitwin" 270 390   # 取消
    sleep 1.5
    kill -0 "$game_pid" 2>/dev/null || fail "exit_$showing" "the program ended on 取消"
done

echo "== the about box three times, closed with Escape"
for showing in 1 2 3; do
    [[ $showing == 3 ]] && move_table 112 84
    # The key goes to the window with the keyboard (a key sent to the window itself is not
    # taken once a box has been up on a bare desktop).
    if [[ $desktop == bare ]]; then xdotool windowfocus --sync "$table"; else xdotool windowactivate --sync "$table"; fi
    xdotool key F12
    about=$(wait_window '^关于翠岭$' 10) || fail "about_$showing" "the about box did not show"
    sleep 1
    shot "0$((showing + 3))_about_box"
    check_centred "$about" "about_$showing" "about box, showing $showing"
    xdotool key Escape   # the box has the keyboard
    sleep 1.5
done
echo "done"
