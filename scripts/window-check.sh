#!/usr/bin/env bash
# Plays a first session in the real window under a virtual display, with the
# mouse alone, and keeps a picture of each step: the terms are accepted, the
# rock under the shaft is marked and dug, a gold mine is built, the rocks are
# marked round after round through the first night until the fuel for the
# level-up is there, and the level-up button is pressed.
#
# Usage: scripts/window-check.sh [BUILD_DIR] [PICTURES_DIR]
# Needs Xvfb, xdotool and ImageMagick's import (apt-get install xvfb xdotool
# imagemagick). The pictures are for a person to look at; the script stops
# with an error only when the window does not come up or the game exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
pictures=${2:-"$(mktemp -d)"}
mkdir -p "$pictures"
data=$(mktemp -d)
display=:97

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
sleep 1

"$build/app/cragwight" --window --data-dir "$data" >"$pictures/game.log" 2>&1 &
game=$!
window=
for _ in $(seq 50); do
    window=$(xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "window-check: the game's window did not come up" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

# A point of the 540 x 960 design, scaled into the window.
click() {
    xdotool mousemove $((X + $1 * WIDTH / 540)) $((Y + $2 * HEIGHT / 960)) click 1
    sleep 0.15
}
picture() {
    kill -0 "$game" 2>/dev/null || { echo "window-check: the game exited" >&2; exit 1; }
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$pictures/$1.png"
}
# Every cell of the first level's mine as the day camera shows it.
mark_all() {
    for row in $(seq 0 9); do
        for column in $(seq 0 6); do click $((163 + 36 * column)) $((409 + 36 * row)); done
    done
}

sleep 2
picture 1-terms
click 270 644  # Accept
sleep 2
picture 2-game
click 270 409  # the rock under the shaft
sleep 6
picture 3-dug
click 64 324   # the first building plot
sleep 1
picture 4-building-pop-up
click 160 395  # the gold mine
sleep 0.5
click 160 654  # Build
sleep 1
picture 5-built
end=$((SECONDS + 150))
round=0
while [ $SECONDS -lt $end ]; do
    mark_all
    round=$((round + 1))
    [ $((round % 5)) -eq 0 ] && picture "6-round-$round"
    sleep 3
done
picture 7-before-level-up
xdotool key Escape  # closes a pop-up a round of marks may have opened
sleep 1
click 240 180  # Level up!
sleep 2
picture 8-drill
sleep 5
picture 9-next-level
echo "window-check: pictures in $pictures"
