# shellcheck shell=bash
# Shared by the tests that run the game on a virtual X display: a private
# Xvfb under openbox, the program under test, bounded waits, window queries,
# clicks, screenshots and pixel reads, and the pass/fail tally.
# Sourced, not run. Before sourcing, set:
#   xs_name            the label in front of every line, e.g. "smoke"
#   xs_summary_prefix  optional text in front of the final "N passed, M failed"
# and optionally define xs_before_finish, run before the final line while the
# temp folder still exists. Every process started here is ended on exit.

: "${xs_name:?set xs_name before sourcing x-session.sh}"
passed=0
failed=0
ok() { echo "$xs_name: ok: $*"; passed=$((passed + 1)); }
fail() { echo "$xs_name: FAILED: $*"; failed=$((failed + 1)); }
note() { echo "$xs_name: $*"; }
# check DESCRIPTION COMMAND...: one ok or FAILED line by the command's status
check() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}

finish() {
    if declare -F xs_before_finish >/dev/null; then xs_before_finish; fi
    echo "${xs_summary_prefix-}$passed passed, $failed failed"
    ((failed == 0)) && exit 0 || exit 1
}
abort() { fail "$*"; finish; }

# The windows' background colour, which bare spots of every window show.
background="FFE0C0"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/stadiorama-$xs_name.XXXXXX")
display="" xvfb_pid="" wm_pid="" app_pid="" picture_pids=()

stop() { # pid: TERM, then KILL if it lingers
    local pid=$1
    [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
stop_pictures() {
    local pid
    for pid in "${picture_pids[@]}"; do stop "$pid"; done
    picture_pids=()
}
xs_cleanup() {
    stop_pictures
    stop "$app_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    rm -rf "$tmp"
}
trap xs_cleanup EXIT
trap 'echo "$xs_name: interrupted"; exit 1' INT TERM HUP

# X clients are given a time limit so that a stuck server cannot hang the test.
x() { DISPLAY=$display timeout 5 "$@"; }

# wait_for SECONDS COMMAND...: retries the command every 0.2 s
wait_for() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || abort "$tool is not installed (make test installs it)"
    done
}

# start_session [WxH]: Xvfb on a free display with a screen of that size
# (default 1280x1024), then openbox on it; sets display.
start_session() {
    # The server picks a free display number and writes it to the file.
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset \
        3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display_written() { grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null; }
    if ! wait_for 15 display_written; then
        cat "$tmp/xvfb.log"
        abort "Xvfb did not start"
    fi
    display=":$(head -n1 "$tmp/display")"
    note "Xvfb on display $display"

    DISPLAY=$display openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    wm_pid=$!
    if ! wait_for 15 x wmctrl -m >/dev/null 2>&1; then
        cat "$tmp/openbox.log"
        abort "openbox did not start"
    fi
    note "openbox is managing $display"
}

# start_app EXECUTABLE: runs it on the display with neutral scaling; sets app_pid.
start_app() {
    # Qt wants a private runtime folder; CI has none.
    if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
        export XDG_RUNTIME_DIR="$tmp/runtime"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
    fi
    # The user's scaling settings would change the window's size in pixels.
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb "$1" >"$tmp/app.log" 2>&1 </dev/null &
    app_pid=$!
}
app_running() { [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null; }
# cpu_ticks: the program's processor time so far, user and system, in clock ticks
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat" 2>/dev/null; }
# centre LEFT TOP WIDTH HEIGHT: a control's centre in client pixels, "X Y"; the
# windows are laid out in twips, and 15 twips make a pixel.
centre() { echo "$((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15))"; }

# visible_window TITLE: prints the id of the program's mapped window with exactly that title
visible_window() {
    x xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | head -n1
}
# wait_window SECONDS TITLE: sets window to the id once the window is shown;
# gives up early if the program dies
wait_window() {
    local limit=$1 title=$2
    window=""
    found() {
        app_running || return 0 # it died: stop waiting
        window=$(visible_window "$title")
        [[ -n "$window" ]]
    }
    wait_for "$limit" found
    [[ -n "$window" ]]
}
# expect_window SECONDS TITLE: as wait_window, but a missing window ends the test
expect_window() {
    local limit=$1 title=$2 status
    if ! wait_window "$limit" "$title"; then
        cat "$tmp/app.log"
        if ! app_running; then
            wait "$app_pid"
            status=$?
            app_pid=""
            abort "the program exited with status $status before showing a window named \"$title\""
        fi
        abort "no visible window named \"$title\" within $limit s"
    fi
    ok "window \"$title\" shown (id $window)"
}

viewable() { x xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
active() { [[ "$(x xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# client_geometry WINDOW: sets win_x, win_y (the client area's top-left corner
# on the screen) and win_w, win_h (its size), as xwininfo reports them
client_geometry() {
    local info
    info=$(x xwininfo -id "$1") || return 1
    win_x=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
    win_w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    win_h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    [[ -n "$win_x" && -n "$win_y" && -n "$win_w" && -n "$win_h" ]]
}
# frame_geometry WINDOW: sets frame_x, frame_y, frame_w, frame_h, the window
# manager's frame around the client area, from _NET_FRAME_EXTENTS
frame_geometry() {
    local left right top bottom
    read -r left right top bottom < <(x xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    [[ -n "$bottom" ]] && client_geometry "$1" || return 1
    frame_x=$((win_x - left)) frame_y=$((win_y - top))
    frame_w=$((left + win_w + right)) frame_h=$((top + win_h + bottom))
}
# work_area: sets area_x, area_y, area_w, area_h, the desktop's work area
# (_NET_WORKAREA of the first desktop), which leaves out panels and docks
work_area() {
    read -r area_x area_y area_w area_h _ < <(x xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    [[ -n "$area_h" ]]
}
# start_dock SIDE SIZE: a window that reserves a strip of SIZE pixels along one
# edge of the screen (SIDE left, right, top or bottom), as a panel does, and
# waits until the window manager has taken it out of the work area
start_dock() {
    local side=$1 size=$2 win="" strut screen_w screen_h
    read -r screen_w screen_h < <(x xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
    case $side in # _NET_WM_STRUT_PARTIAL: left right top bottom, then each strip's extent
    left) strut="$size,0,0,0,0,$((screen_h - 1)),0,0,0,0,0,0" ;;
    right) strut="0,$size,0,0,0,0,0,$((screen_h - 1)),0,0,0,0" ;;
    top) strut="0,0,$size,0,0,0,0,0,0,$((screen_w - 1)),0,0" ;;
    bottom) strut="0,0,0,$size,0,0,0,0,0,0,0,$((screen_w - 1))" ;;
    *) return 1 ;;
    esac
    shrunk() { work_area && ((area_w * area_h < screen_w * screen_h)); }
    show_picture stadiorama-dock 20x20 &&
        x xprop -id "$picture_window" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "$strut" &&
        x xprop -id "$picture_window" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "$(cut -d, -f1-4 <<<"$strut")" &&
        wait_for 5 shrunk
}
# show_picture TITLE WxH: another program's window, ImageMagick's display
# showing a white picture of that size under that title; sets picture_window
# once it is mapped (within 10 s). stop_pictures ends every one.
show_picture() {
    local title=$1
    picture_window=""
    convert -size "$2" xc:white "$tmp/$title.png" 2>/dev/null || return 1
    DISPLAY=$display display -title "$title" "$tmp/$title.png" </dev/null >/dev/null 2>&1 &
    picture_pids+=($!)
    picture_shown() {
        picture_window=$(x xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
        [[ -n "$picture_window" ]]
    }
    wait_for 10 picture_shown
}

# expect_size WINDOW WxH: one check of the client area's size
expect_size() {
    local size
    client_geometry "$1"
    size="${win_w:-?}x${win_h:-?}"
    if [[ "$size" == "$2" ]]; then
        ok "client area is $size"
    else
        fail "client area is $size, expected $2"
    fi
}

# click WINDOW X Y: a real left click at client pixel X, Y of the window
click() {
    local sx sy pointer
    if client_geometry "$1"; then
        sx=$((win_x + $2)) sy=$((win_y + $3))
        # --sync waits for the pointer to move, so it would hang on the spot it is at.
        pointer=$(x xdotool getmouselocation 2>/dev/null | awk -F'[: ]' '{print $2 "," $4}')
        if [[ "$pointer" == "$sx,$sy" ]]; then
            x xdotool click 1 && return 0
        else
            x xdotool mousemove --sync "$sx" "$sy" click 1 && return 0
        fi
    fi
    fail "could not click at $2,$3 in window $1"
    return 1
}

# shoot WINDOW FILE: the window's client area as it is on the screen
shoot() { x import -window "$1" "png:$2" 2>/dev/null && [[ -s "$2" ]]; }

# title_bar WINDOW FILE: the strip of the window's frame above its client area
# (the title bar), from the whole screen as it is
title_bar() {
    local left right top
    read -r left right top _ < <(x xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
    [[ -n "$top" ]] && ((top > 0)) && client_geometry "$1" || return 1
    x import -window root "png:$tmp/screen.png" 2>/dev/null &&
        convert "$tmp/screen.png" -crop "$((left + win_w + right))x$top+$((win_x - left))+$((win_y - top))" \
            +repage "png:$2" 2>/dev/null
}
# title_bar_settled WINDOW BEFORE FILE: the title bar differs from the picture
# BEFORE (unless that is "") and stays so for a moment; kept in FILE
title_bar_settled() {
    title_bar "$1" "$3" || return 1
    [[ -n "$2" ]] && compare -metric AE "$2" "$3" null: 2>/dev/null && return 1
    sleep 0.2
    title_bar "$1" "$tmp/bar-again.png" && compare -metric AE "$3" "$tmp/bar-again.png" null: 2>/dev/null
}
# title_text TITLE FILE: the text TITLE as openbox writes it in the active
# window's title bar, cut to the text's own pixels. It is written on a window far
# wider than any title, once with TITLE and once with a blank title: the pixels
# that differ are the text's.
title_text() {
    local title=$1 win="" result=0 box
    # display names its window in Latin-1 only, so the titles go in _NET_WM_NAME.
    show_picture stadiorama-title 600x40 && win=$picture_window && wait_for 5 active "$win" &&
        wait_for 5 title_bar_settled "$win" "" "$tmp/bar-first.png" &&
        x xprop -id "$win" -f _NET_WM_NAME 8u -set _NET_WM_NAME " " &&
        wait_for 5 title_bar_settled "$win" "$tmp/bar-first.png" "$tmp/bar-blank.png" &&
        x xprop -id "$win" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$title" &&
        wait_for 5 title_bar_settled "$win" "$tmp/bar-blank.png" "$tmp/bar-titled.png" || result=1
    stop_pictures
    ((result == 0)) || return 1
    box=$(convert "$tmp/bar-blank.png" "$tmp/bar-titled.png" -compose difference -composite \
        -fuzz 0 -fill white +opaque black -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^[1-9][0-9]*x[1-9][0-9]*\+[0-9]+\+[0-9]+$ ]] &&
        convert "$tmp/bar-titled.png" -crop "$box" +repage "png:$2" 2>/dev/null
}
# contains_image FILE PART: the picture PART appears in FILE pixel for pixel
contains_image() {
    local found
    found=$(compare -metric AE -subimage-search "$1" "$2" null: 2>&1 >/dev/null) || return 1
    [[ "${found%% *}" == 0 ]]
}

# hex_at FILE X,Y: the pixel's colour as RRGGBB
hex_at() { convert "$1" -format "%[hex:p{$2}]" info: 2>/dev/null | cut -c1-6 | tr a-f A-F; }

# dark_in FILE X Y W H: true if the rectangle holds a dark pixel (text, a line)
dark_in() {
    local min
    min=$(convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray \
        -format '%[fx:int(255*minima)]' info: 2>/dev/null) || return 2
    [[ -n "$min" ]] && ((min < 110))
}

# expect_background FILE SPOT…: one check per spot that it shows the background colour
expect_background() {
    local file=$1 spot colour
    shift
    for spot in "$@"; do
        colour=$(hex_at "$file" "$spot")
        if [[ "$colour" == "$background" ]]; then
            ok "background at $spot is #$colour"
        else
            fail "background at $spot is #$colour, expected #$background"
        fi
    done
}

# same_pixels FILE1 X1 Y1 FILE2 X2 Y2 W H: the two rectangles are alike pixel for pixel
same_pixels() {
    convert "$1" -crop "$7x$8+$2+$3" +repage "$tmp/same-a.png" 2>/dev/null &&
        convert "$4" -crop "$7x$8+$5+$6" +repage "$tmp/same-b.png" 2>/dev/null &&
        compare -metric AE "$tmp/same-a.png" "$tmp/same-b.png" null: 2>/dev/null
}

# dark_rows FILE X Y H: the rows from Y to Y+H-1 whose pixel in column X is dark
dark_rows() {
    convert "$1" -crop "1x$4+$2+$3" +repage -colorspace Gray -depth 8 txt:- 2>/dev/null |
        awk -v top="$3" -F'[,:() ]+' '/^[0-9]/ && $3 < 110 {print top + $2}'
}

# expect_exit_after_close WINDOW: asks the window to close as the frame's close
# box does (WM_DELETE_WINDOW); the program must end within 10 s with status 0
expect_exit_after_close() {
    local status
    if ! x wmctrl -i -c "$1"; then
        fail "wmctrl could not ask the window to close"
    fi
    exited() { ! app_running; }
    if wait_for 10 exited; then
        wait "$app_pid"
        status=$?
        app_pid=""
        if ((status == 0)); then
            ok "program exited with status 0 after the close request"
        else
            cat "$tmp/app.log"
            fail "program exited with status $status after the close request"
        fi
    else
        cat "$tmp/app.log"
        fail "program still running 10 s after the close request"
    fi
}
