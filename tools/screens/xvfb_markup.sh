#!/usr/bin/env bash
# A server's texts that read as markup, in the real program under a virtual X server, on a bare
# desktop or under a window manager: the test server's hostile case markup-texts sends server
# boxes (a picture of /dev/zero; a link to a local file with tags and a style block; a
# 127-character address), a link notice and a talk line.  Each window is shot; a click on each text where a
# link would stand; the program's memory is read as each box shows and two seconds later; the
# desktop's opener is a logging stand-in first on PATH, which nothing may reach.
#
#   tools/screens/xvfb_markup.sh [build folder] [--wm]      (default: build, no window manager)
#
# Needs Xvfb, xdotool, bc and ImageMagick (import); --wm needs openbox.  The program runs from a
# scratch copy of <build>/game.  The PNGs, memory.log and opened.log go to
# <build>/screens-markup-bare/ or <build>/screens-markup-openbox/.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb_common.sh"
need_tools Xvfb xdotool import bc
begin_run markup server "$@"

trap stop_started EXIT

mkdir -p "$out/bin"
: >"$out/opened.log"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$out/opened.log" >"$out/bin/xdg-open"
chmod +x "$out/bin/xdg-open"

start_xvfb 80 89
[[ $desktop == openbox ]] && start_openbox

"$server" --game-port 0 --reg-port 0 --http-port 0 --hostile markup-texts \
    >"$out/server.out" 2>"$out/server.log" &
server_pid=$!
timeout 10 bash -c "until grep -q '^game=' '$out/server.out'; do sleep 0.2; done"
port=$(sed -n 's/^game=\([0-9]*\).*/\1/p' "$out/server.out")

(cd "$game" && PATH="$out/bin:$PATH" XDG_CONFIG_HOME="$out/config" SDL_AUDIODRIVER=dummy \
    exec ./mahjong NetWork tester secret "127.0.0.1:$port" >"$out/game.log" 2>&1) &
game_pid=$!

# The program's resident memory in kB.
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$game_pid/status"; }

# Clicks where the text of window `id` stands, `dx` and `dy` from its corner.
click_text() {
    local id=$1 dx=$2 dy=$3
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove "$((X + dx))" "$((Y + dy))" click 1
    sleep 0.5
}

# Waits up to 5 seconds until window `id` no longer shows (the next box has the same title).
wait_closed() {
    local id=$1 start=$SECONDS
    while ((SECONDS - start < 5)); do
        xdotool search --onlyvisible --name '^翠岭$' 2>/dev/null | grep -qx "$id" || return 0
        sleep 0.3
    done
    return 1
}

now() { date +%s.%N; }
# The time since `since` (the program's start, or the Return that closed the box before).
since=$(now)
elapsed() { echo "$(now) - $since" | bc | xargs printf '%.1f'; }

# The next box: how long it took to show, a shot, its memory now and two seconds later, a click
# on its text, Return.
box() {
    local name=$1 id before after took
    id=$(wait_window '^翠岭$' 20) || fail "$name" "no box for $name"
    took=$(elapsed)
    sleep 0.5
    before=$(rss)
    shot "$name"
    sleep 2
    after=$(rss)
    echo "$name: shown ${took} s after it was due, ${before} kB when shown, ${after} kB two seconds later" |
        tee -a "$out/memory.log"
    click_text "$id" 70 24
    xdotool key Return
    since=$(now)
    wait_closed "$id" || fail "${name}_stays" "the box $name did not close on Return"
}

box 01_box_picture_of_dev_zero
box 02_notice_file_link_tags_and_style
box 03_box_long_address

# The link dialog: its text and caption as sent; its link names a file, which opens nothing.
link=$(wait_window '^翠岭$' 20) || fail 04 "no link dialog"
sleep 0.5
shot 04_link_dialog
click_text "$link" 70 46
shot 05_link_dialog_after_its_link
xdotool key Return
wait_closed "$link" || fail 05_stays "the link dialog did not close"

# The talk window of the sender, with the line as sent.
talk=$(wait_window '交谈中' 10) || fail 06 "no talk window"
xdotool windowactivate --sync "$talk" 2>/dev/null || xdotool windowraise "$talk"
sleep 0.5
click_text "$talk" 40 16
shot 06_talk_window
echo "memory at the end: $(rss) kB" | tee -a "$out/memory.log"
if [[ -s "$out/opened.log" ]]; then
    echo "the desktop's opener was reached:" >&2
    cat "$out/opened.log" >&2
    exit 1
fi
echo "nothing reached the desktop's opener"
rm -rf "$game"
echo "done"
