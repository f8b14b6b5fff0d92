#!/bin/sh
# Fails when a text the operator reads has no finished translation: lupdate
# reads the sources into copies of the .ts files, where a new or changed text
# comes out unfinished and a text no longer in the sources vanished.
# Usage: check_translations.sh LUPDATE SOURCE_FOLDER
set -eu
lupdate=$1
cd "$2"
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cp translations/*.ts "$copies"/
"$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=CARDCODE_TEXT,translate+=OperatorText \
  -extensions cpp,h,ui -source-language zh_TW -I . \
  core batch wiegand uhf match log files session cli ui -ts "$copies"/*.ts
status=0
for ts in "$copies"/*.ts; do
  python3 - "$ts" <<'PY' || status=1
import sys
import xml.etree.ElementTree as ET

ts = sys.argv[1]
name = ts.rsplit("/", 1)[-1]
bad = 0
for context in ET.parse(ts).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type")
        # A text with a count has a form for each count the language tells apart.
        forms = [form.text for form in translation.iter("numerusform")] or [translation.text]
        if kind or not all((form or "").strip() for form in forms):
            print(f"{name}: {context.findtext('name')}: {kind or 'empty'}: {message.findtext('source')!r}")
            bad += 1
sys.exit(1 if bad else 0)
PY
done
exit $status
