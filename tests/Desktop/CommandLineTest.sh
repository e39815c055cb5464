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

# The tools keep what the store charges for the run alone, unless they are given a store.
buy="until scene MenuScene
wait 3
press OnThorButtonPressed
press OnPressItemButton:velloro_deal1
press StoreConfirm
wait 1
quit"
for store in "" "$folder/given"; do
    mkdir -p "$folder/tool"
    echo '{"Level": 2, "FirstRun": false, "FirstRuns": ["startup"]}' >"$folder/tool/saveData.json"
    ./velloro-playtest --data-dir "$folder/tool" ${store:+--store-dir "$store"} <<<"$buy" >"$folder/answers"
    [[ $(jq -sc 'map(.ok) | all' "$folder/answers") == true ]] || fail "the playtest did not buy: $(cat "$folder/answers")"
    rm -rf "$folder/tool"
done
[[ ! -e $folder/velloro-store && -f $folder/given/charges.json ]] || fail "the playtest used the player's store"
