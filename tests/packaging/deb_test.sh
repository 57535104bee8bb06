#!/usr/bin/env bash
# The Debian package made from this build: lintian finds no error in it, it
# depends on the package of every QML module the screens import, apt installs
# it on this machine, the terminal edition plays from /usr/bin, and removing it
# leaves none of its files behind. Skipped (77) where apt cannot install (not
# root) or dpkg-shlibdeps is missing.
set -euo pipefail
build="$1"
screens="$2"
fail() { echo "package test: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "package test: not root, apt cannot install here"; exit 77; }
command -v dpkg-shlibdeps >/dev/null || { echo "package test: no dpkg-shlibdeps"; exit 77; }
dpkg-query -W -f='${Status}' quillmoss 2>/dev/null | grep -q 'install ok installed' &&
    fail "a quillmoss package is installed already; this test installs and removes its own"

scratch="$(mktemp -d)"
cleanup() {
    dpkg-query -W quillmoss >/dev/null 2>&1 && apt-get remove --purge -y -qq quillmoss >/dev/null 2>&1
    rm -rf "$scratch"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.out" 2>&1 ||
    fail "cpack: $(tail -n 5 "$scratch/cpack.out")"
deb="$(ls "$scratch"/cpack/quillmoss_*_amd64.deb)"

if command -v lintian >/dev/null; then
    lintian "$deb" >"$scratch/lintian.out" 2>&1 || true
    if grep -q '^E:' "$scratch/lintian.out"; then fail "lintian: $(grep '^E:' "$scratch/lintian.out")"; fi
fi

# This machine has every QML module the build needs, so a missing one would
# only show on a player's machine: as a window with nothing drawn in it.
depends="$(dpkg-deb -f "$deb" Depends)"
qml="$(qtpaths6 --query QT_INSTALL_QML 2>/dev/null || /usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_QML)"
for module in $(grep -rhoE '^import [A-Za-z][A-Za-z.]*' "$screens" --include='*.qml' | awk '{print $2}' | sort -u); do
    [ "$module" = Quillmoss ] && continue
    owner="$(dpkg -S "$qml/${module//.//}/qmldir" 2>/dev/null | cut -d: -f1)"
    [ -n "$owner" ] || fail "no package here provides the QML module $module"
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" || fail "it does not depend on $owner, which holds the QML module $module"
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$scratch/apt.out" 2>&1 ||
    fail "apt-get install: $(tail -n 5 "$scratch/apt.out")"
files="$(dpkg -L quillmoss | while read -r path; do [ -d "$path" ] || echo "$path"; done)"
[ -x /usr/bin/quillmoss-term ] || fail "no /usr/bin/quillmoss-term"
for needed in /usr/bin/quillmoss /usr/share/man/man6/quillmoss.6.gz /usr/share/applications/org.quillmoss.Quillmoss.desktop; do
    grep -qx "$needed" <<<"$files" || fail "the package holds no $needed"
done

home="$scratch/home"
mkdir -p "$home"
unset XDG_DATA_HOME
printf 'plant grass\n' | HOME="$home" /usr/bin/quillmoss-term >"$scratch/term.out" 2>&1 ||
    fail "quillmoss-term: $(tail -n 5 "$scratch/term.out")"
grep -q "planted" "$scratch/term.out" || fail "the installed quillmoss-term did not plant: $(tail -n 5 "$scratch/term.out")"
[ -s "$home/.local/share/Quillmoss/quillmoss-state-v11.json" ] || fail "no save in $home/.local/share/Quillmoss"
HOME="$home" QT_QPA_PLATFORM=offscreen /usr/bin/quillmoss --grab "$scratch/window.png" >"$scratch/window.out" 2>&1 ||
    fail "the installed quillmoss: $(tail -n 5 "$scratch/window.out")"

apt-get remove --purge -y -qq quillmoss >"$scratch/remove.out" 2>&1 || fail "apt-get remove: $(tail -n 5 "$scratch/remove.out")"
left="$(while read -r path; do [ -e "$path" ] && echo "$path"; done <<<"$files" || true)"
[ -z "$left" ] || fail "left behind after removal: $left"
echo "package test: ok ($(basename "$deb"), $(du -k "$deb" | cut -f1) KiB)"
