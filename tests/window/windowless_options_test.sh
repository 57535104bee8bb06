#!/usr/bin/env bash
# The window program's options that need no window, run with no display at
# all (a start that went on to open a window would fail loudly here): --help
# prints its usage and --version the game's version; an unknown option, a
# typo of one or an option without its value is refused with the usage on
# stderr, in the system's language, and nothing is done; --export and
# --import copy the save out of one home and into another, and the terminal
# edition there plays the same farm.
# Usage: windowless_options_test.sh path/to/quillmoss path/to/quillmoss-term
set -euo pipefail

window=$1
term=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_DATA_HOME
export LC_ALL=C.UTF-8 LANG=C.UTF-8
save_in() { echo "$1/.local/share/Quillmoss/quillmoss-state-v11.json"; }
balance() { printf 'stats\n' | HOME=$1 "$term" | grep -o -m1 'bal [0-9]*\$'; }

export HOME=$work/first
mkdir -p "$HOME"
"$window" --help >"$work/help" || fail "--help ended with $?"
for option in --version --toggle '--export FILE' '--import FILE' '--grab FILE' '--grab-typing LINE'; do
    grep -q -- "  $option " "$work/help" || fail "--help does not list $option: $(cat "$work/help")"
done

# Each case: the exit code, the first line on stdout, the first two on stderr
# ("" for none; "usage" and "usage+1" stand for the first two of the usage
# page), the system's language, then the words.
version=$("$term" --version)
[ -n "$version" ] || fail "the terminal edition has no version"
cases=(
    "0|$version|||C.UTF-8|--version"
    "1||quillmoss: unknown option \"--bogus\"|usage|C.UTF-8|--bogus"
    "1||quillmoss: unknown option \"--improt\"|usage|C.UTF-8|--improt|$work/typo.json"
    "1||quillmoss: unknown option \"now\"|usage|C.UTF-8|--toggle|now"
    "1||quillmoss: --grab needs a value|usage|C.UTF-8|--grab"
    "1||usage|usage+1|C.UTF-8|--version|--toggle"
    "1||quillmoss: nieznana opcja \"-x\"|usage|pl_PL.UTF-8|-x"
)
printf 'not a save, never read\n' >"$work/typo.json"
for case in "${cases[@]}"; do
    IFS='|' read -r -a field <<<"$case"
    want_rc=${field[0]} want_out=${field[1]} lang=${field[4]}
    words=("${field[@]:5}")
    LC_ALL=$lang "$window" --help >"$work/page"
    for at in 2 3; do
        case ${field[at]} in
        usage) field[at]=$(sed -n 1p "$work/page") ;;
        usage+1) field[at]=$(sed -n 2p "$work/page") ;;
        esac
    done
    want_err1=${field[2]} want_err2=${field[3]}
    rc=0
    LC_ALL=$lang "$window" "${words[@]}" >"$work/out" 2>"$work/err" || rc=$?
    said="${words[*]}: exit $rc, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
    [ "$rc" -eq "$want_rc" ] || fail "$said; expected exit $want_rc"
    [ "$(head -n 1 "$work/out")" = "$want_out" ] || fail "$said; expected '$want_out' on stdout"
    [ "$(sed -n 1p "$work/err")" = "$want_err1" ] && [ "$(sed -n 2p "$work/err")" = "$want_err2" ] ||
        fail "$said; expected '$want_err1' then '$want_err2' on stderr"
    if [ "$want_rc" -ne 0 ]; then
        [ ! -s "$work/out" ] || fail "$said; a refusal printed on stdout"
        # The whole usage page follows the reason, and nothing else.
        tail -n "$(wc -l <"$work/page")" "$work/err" | cmp -s - "$work/page" ||
            fail "$said; the usage page does not end stderr"
    fi
done
[ ! -e "$(save_in "$HOME")" ] || fail "a refused start made a save"

if "$window" --export "$work/farm.json" >"$work/out" 2>"$work/err"; then fail "an export without a save succeeded"; fi
[ "$(cat "$work/err")" = "there is no save to export yet" ] || fail "export without a save said: $(cat "$work/err")"

printf 'buy grass 3\n' | "$term" >/dev/null
"$window" --export "$work/farm.json" >"$work/out" 2>"$work/err" || fail "export ended with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "save exported to $work/farm.json" ] || fail "export said: $(cat "$work/out")"
cmp -s "$work/farm.json" "$(save_in "$HOME")" || fail "the export is not the save"

export HOME=$work/second
mkdir -p "$HOME"
"$window" --import "$work/farm.json" >"$work/out" 2>"$work/err" || fail "import ended with $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "save imported from $work/farm.json · it loads at the next start" ] ||
    fail "import said: $(cat "$work/out")"
first=$(balance "$work/first")
second=$(balance "$work/second")
[ -n "$first" ] && [ "$first" = "$second" ] || fail "the imported farm plays with '$second', the exported one with '$first'"
echo "ok: --help, --version, refused options, --export and --import without a display"
