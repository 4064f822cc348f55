#!/usr/bin/env bash
# Installs a build under /usr in a temporary folder and checks what a system would get: exactly the expected
# files, icons of the size their folder names, a program that finds its library inside the installed tree,
# and a desktop entry and metadata that the freedesktop and AppStream validators accept.
#   kurulum_denetimi.sh BUILD_FOLDER LIBRARY_FOLDER APP_ID   (the library folder relative to the prefix)
set -euo pipefail
derleme=$1
kutuphane=$2
kimlik=$3

kok=$(mktemp -d)
trap 'rm -rf "$kok"' EXIT
DESTDIR="$kok" cmake --install "$derleme" --prefix /usr >/dev/null

hata() {
  echo "HATA: $*" >&2
  exit 1
}

beklenen=(
  usr/bin/tevrine
  "usr/$kutuphane/libtevrine_app.so"
  "usr/share/applications/$kimlik.desktop"
  "usr/share/metainfo/$kimlik.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$kimlik.svg"
  usr/share/doc/tevrine/copyright
  usr/share/doc/tevrine/changelog.gz
  usr/share/man/man1/tevrine.1.gz
)
for boyut in 16 32 48 64 128 256; do
  beklenen+=("usr/share/icons/hicolor/${boyut}x$boyut/apps/$kimlik.png")
done
if ! fark=$(diff <(printf '%s\n' "${beklenen[@]}" | sort) <(cd "$kok" && find . ! -type d | sed 's|^\./||' | sort)); then
  hata "kurulan dosyalar beklenenden farklı (< eksik, > fazla):"$'\n'"$fark"
fi

for boyut in 16 32 48 64 128 256; do
  png="$kok/usr/share/icons/hicolor/${boyut}x$boyut/apps/$kimlik.png"
  file -b "$png" | grep -q "^PNG image data, $boyut x $boyut," || hata "$png: $(file -b "$png")"
done

# The library must come from the installed tree, not from the build folder or the system's paths.
cozulen=$(ldd "$kok/usr/bin/tevrine" | awk '$1 == "libtevrine_app.so" && $3 != "not" { print $3 }')
[ "$(realpath -m "$cozulen")" = "$(realpath "$kok/usr/$kutuphane/libtevrine_app.so")" ] ||
  hata "program kütüphanesini kurulan ağaçta bulmuyor: '${cozulen:-bulunamadı}'"

desktop-file-validate "$kok/usr/share/applications/$kimlik.desktop"
appstreamcli validate --no-net "$kok/usr/share/metainfo/$kimlik.metainfo.xml"
# The metadata's launchable entry and icon lie where it says.
appstreamcli validate-tree --no-net "$kok"
