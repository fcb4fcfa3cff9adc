# What the screenshot scripts share: the tools they need, their arguments and output folder,
# ending what they started, a virtual X server on the first free display of a range,
# screenshots, clicks and waiting for a still table.  Sourced; the script sets `out` (the folder
# of its PNGs and logs), or has begin_run set it, before calling the others.

# Ends the script when a tool it needs is missing.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
    done
}

# Reads the arguments of a script that runs on a bare desktop or under a window manager
# ([build folder] [--wm]) and readies its output folder: sets build, desktop ("bare" or
# "openbox"), out (<build>/screens-<name>-<desktop>, emptied, with a configuration folder),
# game (a scratch copy of the program folder in it) and server (the test server, which must be
# built when `uses` is "server").  Call it after need_tools.
begin_run() {
    local name=$1 uses=$2
    build=$(cd "${3:-build}" && pwd)
    desktop=bare
    [[ "${4:-}" == --wm ]] && desktop=openbox
    out="$build/screens-$name-$desktop"
    game="$out/game"
    server="$build/tools/testserver/mj_testserver"
    [[ -x "$build/game/mahjong" ]] || { echo "no program at $build/game/mahjong: build first" >&2; exit 1; }
    [[ $uses != server || -x "$server" ]] || { echo "no test server at $server: build first" >&2; exit 1; }
    [[ $desktop == bare ]] || need_tools openbox
    rm -rf "$out"
    mkdir -p "$out/config"
    cp -a "$build/game" "$game"
}

# The processes a script starts, each by its id once started, ended by stop_started when the
# script ends.
xvfb_pid=""
wm_pid=""
game_pid=""
server_pid=""
stop_started() {
    set +e
    stop "$game_pid"
    stop "$server_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
}

# Ends a process started by the script, by its id.
stop() {
    [[ -n "$1" ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Starts Xvfb on the first free display from :$1 to :$2 and exports DISPLAY; sets xvfb_pid.
# The server is up once a client can read its size.
start_xvfb() {
    local n
    xvfb_pid=""
    for n in $(seq "$1" "$2"); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$n"
        if timeout 10 bash -c 'until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.2; done' &&
            kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "X server on $DISPLAY"
            return 0
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    echo "no free display from :$1 to :$2" >&2
    return 1
}

# With a window manager: starts openbox on the display and sets wm_pid.
start_openbox() {
    openbox >"$out/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
}

# A screenshot of what went wrong, the reason, and the script ends.
fail() {
    shot "failed_$1"
    echo "$2" >&2
    exit 1
}

# The id of the first shown window whose title matches, waiting up to `limit` seconds.
wait_window() {
    local pattern=$1 limit=$2 start=$SECONDS id
    while ((SECONDS - start < limit)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.3
    done
    return 1
}

# Waits up to `limit` seconds until no shown window's title matches.
wait_gone() {
    local pattern=$1 limit=$2 start=$SECONDS
    while ((SECONDS - start < limit)); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.3
    done
    return 1
}

# Starts the program from the script's copy of the program folder ("$game"), with the script's
# configuration folder, its arguments and no sound device; sets game_pid.
start_game() {
    (cd "$game" && XDG_CONFIG_HOME="$out/config" SDL_AUDIODRIVER=dummy \
        exec ./mahjong "$@" >>"$out/game.log" 2>&1) &
    game_pid=$!
}

# Return on the start notice, sent to its window.  The notice closes on the key's press, so
# xdotool may find the window gone when it sends the release and leave the key held down: the
# X server then repeats it into whatever window comes next, which must not take it.
pass_notice() {
    local notice
    notice=$(wait_window '游戏公告' 30) || fail notice "the start notice did not show"
    sleep 1
    xdotool key --window "$notice" Return 2>/dev/null || true
    # The key is let go, as a person's finger would, once the program has gone on.
    sleep 1
    xdotool keyup Return
}

# Starts the program and a new offline game in the first slot for the player "Ada", and waits
# until the table stands still for the user's turn; sets table (the main window) and game_pid.
start_offline_game() {
    start_game
    pass_notice
    table=$(wait_window 'v4.2' 30) || fail table "the main window did not show"
    sleep 4
    click "$table" 400 298   # 单机游戏
    sleep 2
    click "$table" 492 297   # the first slot's 新游戏
    sleep 2
    # A window manager gives the clicked window the keyboard; on a bare desktop it is given here.
    [[ $desktop == bare ]] && xdotool windowfocus --sync "$table"
    xdotool type --delay 100 Ada
    click "$table" 432 532   # 确定
    sleep 5
    wait_still 60 || fail turn "the table never waited for the user"
}

# The exit window: a shown window of the exit window's size (it has no title).
exit_window() {
    local start=$SECONDS id
    while ((SECONDS - start < 10)); do
        for id in $(xdotool search --onlyvisible --classname mahjong 2>/dev/null || true); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            ((WIDTH == 330 && HEIGHT == 431)) && { echo "$id"; return 0; }
        done
        sleep 0.3
    done
    return 1
}

shot() {
    import -window root "$out/$1.png"
    echo "wrote $out/$1.png"
}

# A move onto a point of a window, a second move inside it (buttons light up on the way) and a
# click of the left button.
click() {
    local win=$1 x=$2 y=$3
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 0.3
    xdotool mousemove --window "$win" "$((x + 1))" "$y"
    sleep 0.3
    xdotool click 1
}

# Waits until three screenshots 1.5 s apart are the same (the table stands still while it waits
# for the user), at most `limit` seconds.
wait_still() {
    local limit=$1 start=$SECONDS same=0
    import -window root "$out/still_a.png"
    while ((SECONDS - start < limit)); do
        sleep 1.5
        import -window root "$out/still_b.png"
        if [[ $(compare -metric AE "$out/still_a.png" "$out/still_b.png" null: 2>&1 || true) == 0 ]]; then
            same=$((same + 1))
            ((same >= 2)) && { rm -f "$out"/still_?.png; return 0; }
        else
            same=0
        fi
        mv "$out/still_b.png" "$out/still_a.png"
    done
    rm -f "$out"/still_?.png
    return 1
}
