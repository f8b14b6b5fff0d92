#!/usr/bin/env bash
# Made the window's pictures once; they are committed, so the build does not
# run this. Needs qrencode and imagemagick.
set -euo pipefail
cd "$(dirname "$0")"

# Square contact codes, 105 x 105: a version-2 QR code (25 modules) with a
# five-module quiet zone, three pixels a module.
qrencode -l L -v 2 -s 3 -m 5 -o /tmp/cardcode-web.png "https://cardcode.example/"
qrencode -l L -v 2 -s 3 -m 5 -o /tmp/cardcode-chat.png "https://cardcode.example/chat"
convert /tmp/cardcode-web.png -colorspace sRGB -type TrueColor -quality 95 contact-web.jpg
convert /tmp/cardcode-chat.png -colorspace sRGB -type TrueColor -quality 95 contact-chat.jpg

# The 32 x 32, 16-colour icon: a card with a chip and the reader's waves.
convert -size 32x32 xc:none \
  -fill '#1e5aa8' -draw 'roundrectangle 1,6 30,25 3,3' \
  -fill '#f2c230' -draw 'rectangle 5,11 11,17' \
  -stroke '#ffffff' -strokewidth 2 -fill none \
  -draw 'arc 14,9 22,22 -60,60' -draw 'arc 16,6 28,25 -60,60' \
  -colors 16 PNG8:cardcode-32.png
convert cardcode-32.png -filter point -resize 128x128 PNG8:cardcode-128.png

# The Windows program's icon, in the sizes Explorer and the taskbar ask for.
convert cardcode-128.png -define icon:auto-resize=256,64,48,32,16 cardcode.ico
