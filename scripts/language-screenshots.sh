#!/usr/bin/env bash
# Remakes the pictures of docs/ that show the game in German, Arabic and
# Chinese: the home screen and the settings, offscreen at 1280 x 720, each
# from a fresh data folder.
#   bash scripts/language-screenshots.sh [path/to/tessera]
set -euo pipefail
cd "$(dirname "$0")/.."
tessera=${1:-build/dev/src/app/tessera}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in de ar zh_CN; do
  LANGUAGE=$lang "$tessera" --offscreen --frames 200 --data-dir "$work/home_$lang" \
    --screenshot "docs/home-$lang.png" >/dev/null
  LANGUAGE=$lang "$tessera" --offscreen --frames 320 --press SettingsButton --data-dir "$work/settings_$lang" \
    --screenshot "docs/settings-$lang.png" >/dev/null
done
