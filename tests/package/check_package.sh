#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks that
# the desktop entry and the metainfo are valid and point at files that are
# there: the programs (stripped), the icons, the entry itself and the
# machine-readable copyright file; and that it depends on what they load.
set -euo pipefail
build=$1
qt=${2:-6}
cd "$build"
cpack -G DEB >/dev/null
deb=$(ls -t cardcode_*.deb | head -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

id=example.cardcode.Cardcode
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
fail() { echo "package: $*" >&2; exit 1; }

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$program" ] || fail "Exec=$program is not in /usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 32x32 128x128; do
  [ -f "$root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon $icon"
done
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
binary=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
[ -x "$root/usr/bin/$binary" ] || fail "provided binary $binary is not installed"
[ -x "$root/usr/bin/cardcode-convert" ] || fail "cardcode-convert is not in /usr/bin"

for program in cardcode cardcode-convert; do
  ! readelf -S "$root/usr/bin/$program" | grep -q '\.debug_' || fail "/usr/bin/$program keeps its debug sections"
done
copyright=$root/usr/share/doc/cardcode/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  fail "no machine-readable $copyright"
grep -q '^License: Expat' "$copyright" || fail "$copyright names no licence"
grep -q '^Name=RFID Card Number Converter$' "$desktop" || fail "the desktop entry's Name is not the English one"

# Library packages by their stem: Debian 13 renamed some (libasound2t64).
depends=$(dpkg-deb -f "$deb" Depends)
qt_packages="libqt6widgets6 libqt6gui6 qt6-qpa-plugins qt6-translations-l10n"
[ "$qt" = 5 ] && qt_packages="libqt5widgets5 libqt5gui5 qttranslations5-l10n"
for needed in $qt_packages libasound2 libcanberra0 libxlsxwriter fonts-arphic-ukai fonts-arphic-uming; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
echo "package ok: $deb"
