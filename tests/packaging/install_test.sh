#!/usr/bin/env bash
# Installs the built tree into a scratch prefix, then checks what landed there:
# the desktop entry and the AppStream metadata pass their validators, the icon
# is where the entry names it, and the installed programs start from the
# prefix (the window program finds its App library there, not in the build).
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() { echo "install test: $*" >&2; exit 1; }

# As the README installs: stripped.
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

id=org.quillmoss.Quillmoss
for file in bin/quillmoss bin/quillmoss-term libexec/quillmoss/quillmoss-fetch-version \
    share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
    [ -e "$prefix/$file" ] || fail "missing $file"
done
ls "$prefix"/lib*/quillmoss/libquillmoss_app.so >/dev/null 2>&1 || fail "missing the App library"
for program in "$prefix/bin/quillmoss" "$prefix/bin/quillmoss-term" "$prefix"/lib*/quillmoss/libquillmoss_app.so; do
    if readelf -S "$program" | grep -q '\.debug_info'; then fail "$program is not stripped"; fi
done

# Both manual pages, rendered by man without a warning.
for page in quillmoss quillmoss-term; do
    file="$prefix/share/man/man6/$page.6.gz"
    [ -e "$file" ] || fail "missing the manual page $page(6)"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man warns of $page(6): $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "EXIT STATUS" || fail "$page(6) renders no EXIT STATUS"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo not valid"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry does not name the icon"
# A Polish desktop finds the game by its genre too and describes it in Polish, paragraph for paragraph.
grep -Eq '^Keywords\[pl\]=(.*;)?idle;' "$prefix/share/applications/$id.desktop" || fail "the Polish keywords lack idle"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
english="$(grep -c '<p>' "$metainfo")"
polish="$(grep -c '<p xml:lang="pl">' "$metainfo")"
[ "$english" -gt 0 ] && [ "$polish" -eq "$english" ] || fail "$polish Polish description paragraphs for $english English ones"
grep -qx "Exec=$prefix/bin/quillmoss" "$prefix/share/applications/$id.desktop" || fail "the entry does not start the installed quillmoss"

# The App library comes from the prefix, even with the build tree gone from the search.
library="$(ldd "$prefix/bin/quillmoss" | awk '/libquillmoss_app/ {print $3}')"
case "$library" in
"$prefix"/*) ;;
*) fail "quillmoss loads its App library from '$library'" ;;
esac

# The network and TLS libraries live in the fetcher alone, never in the window
# that stays open all day; the fetcher itself starts and fails cleanly.
if ldd "$prefix/bin/quillmoss" | grep -Eq 'libcurl|libssl|libgnutls'; then
    fail "quillmoss loads network libraries: $(ldd "$prefix/bin/quillmoss" | grep -E 'libcurl|libssl|libgnutls' | tr '\n' ' ')"
fi
status=0
"$prefix/libexec/quillmoss/quillmoss-fetch-version" http://127.0.0.1:1/version.json 2000 >/dev/null || status=$?
[ "$status" -eq 1 ] || fail "the fetcher answered $status for a closed port"

# Both installed programs play: the terminal edition answers a command, the
# window draws its first frame offscreen and saves on the way out.
home="$scratch/home"
mkdir -p "$home"
unset XDG_DATA_HOME
printf 'plant grass\n' | HOME="$home" "$prefix/bin/quillmoss-term" >"$scratch/term.out" 2>&1 ||
    fail "quillmoss-term: $(tail -n 5 "$scratch/term.out")"
grep -q "planted" "$scratch/term.out" || fail "quillmoss-term did not plant: $(tail -n 5 "$scratch/term.out")"
HOME="$home" QT_QPA_PLATFORM=offscreen "$prefix/bin/quillmoss" --grab "$scratch/window.png" >"$scratch/window.out" 2>&1 ||
    fail "quillmoss: $(tail -n 5 "$scratch/window.out")"
[ -s "$scratch/window.png" ] || fail "quillmoss drew no window"
echo "install test: ok ($prefix)"
