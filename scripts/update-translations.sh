#!/bin/bash
# Brings the translation sources (translations/orvane_LANG.ts) up to date with
# the texts in the code: new texts are added unfinished, texts no longer in
# the code are dropped. With language codes as arguments, only those files.
#   scripts/update-translations.sh          every language
#   scripts/update-translations.sh de fr    German and French
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=$(command -v lupdate-qt6 || true)
[ -n "$LUPDATE" ] || LUPDATE=/usr/lib/qt6/bin/lupdate
[ -x "$LUPDATE" ] || { echo "lupdate (Debian package qt6-l10n-tools) is missing" >&2; exit 1; }
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de fr es it pt_BR nl pl ja zh_CN uk)
files=()
for l in "${languages[@]}"; do files+=("translations/orvane_$l.ts"); done
"$LUPDATE" -silent -I src -no-obsolete -locations none -extensions cpp,h -source-language en \
  src tools -ts "${files[@]}"
# lupdate writes the target language only into new files: set it in each.
for l in "${languages[@]}"; do
  sed -i "s/<TS version=\"2.1\"[^>]*>/<TS version=\"2.1\" language=\"$l\" sourcelanguage=\"en\">/" "translations/orvane_$l.ts"
done
