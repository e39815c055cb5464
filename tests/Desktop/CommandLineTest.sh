#!/usr/bin/env bash
# The programs as a shell sees them. Usage: CommandLineTest.sh BUILD_FOLDER
set -euo pipefail
cd "$1"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: it fails, without a crash, in one line that holds the text.
refuses() {
    local said status=0
    said=$(timeout 60 "${@:2}" 2>&1 </dev/null) || status=$?
    [[ $status == [12] && $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} ended with $status and said: $said"
}

touch "$folder/file"
refuses --colour ./velloro --colour
refuses 540x960 ./velloro --size 540x
refuses "$folder/file/data" ./velloro --data-dir "$folder/file/data"
refuses display ./velloro
refuses display env DISPLAY=:4999 ./velloro
refuses --now ./velloro-playtest --now 2026-02-31T12:00:00Z
refuses bare-120 ./velloro-bench no-such-case

printf 'wait 0.1\ndance\nstate\n' >"$folder/script"
status=0
./velloro-playtest "$folder/script" >"$folder/answers" || status=$?
[[ $status == 1 && $(jq -sc 'map(.ok)' "$folder/answers") == '[true,false]' ]] || fail "a failed command did not end its script"
