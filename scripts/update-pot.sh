#!/usr/bin/env bash
# Remakes po/tessera.pot from the sources (every Tr, TrN and Msg) and merges it
# into each po/LANG.po, so translators see what is new.
#   bash scripts/update-pot.sh [--check]   (--check: fail when the template is stale)
set -euo pipefail
cd "$(dirname "$0")/.."
out=po/tessera.pot
[ "${1:-}" = "--check" ] && out=$(mktemp)
files=$(mktemp)
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$files"
xgettext --from-code=UTF-8 -C --keyword= --keyword=Tr --keyword=TrN:1,2 --keyword=Msg \
  --add-comments=TRANSLATORS: --no-location --sort-output --package-name=tessera \
  --msgid-bugs-address=tessera@example.org -f "$files" -o "$out"
rm -f "$files"
sed -i 's/charset=CHARSET/charset=UTF-8/' "$out"
# The desktop entry and the AppStream metainfo are translated from the same catalogues.
xgettext --join-existing --no-location --sort-output --package-name=tessera --msgid-bugs-address=tessera@example.org -o "$out" dist/org.tessera.Tessera.desktop
meta=$(mktemp --suffix=.metainfo.xml)
cp dist/org.tessera.Tessera.metainfo.xml.in "$meta"
xgettext --join-existing --no-location --sort-output --package-name=tessera --msgid-bugs-address=tessera@example.org --its=/usr/share/gettext/its/metainfo.its -o "$out" "$meta"
rm -f "$meta"
if [ "${1:-}" = "--check" ]; then
  # The dates differ every run; the messages must not.
  if ! diff <(grep -v POT-Creation-Date "$out") <(grep -v POT-Creation-Date po/tessera.pot) >/dev/null; then
    echo "po/tessera.pot is stale: run scripts/update-pot.sh" >&2
    diff <(grep -v POT-Creation-Date "$out") <(grep -v POT-Creation-Date po/tessera.pot) >&2 || true
    rm -f "$out"
    exit 1
  fi
  rm -f "$out"
  exit 0
fi
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location --sort-output "$po" "$out"
done
