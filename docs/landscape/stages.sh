#!/usr/bin/env bash
# docs/landscape/stages.sh [BUILD]: plays the self-playing demo headless in a 1024 x 768 window
# and keeps its screenshot of every stage as docs/landscape/stage-NN.png. Run from the
# repository root of a built tree (default build/); takes a few seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$PWD/${1:-build}/desktop/wedding
[ -x "$game" ] || { echo "stages.sh: build the game first ($game missing)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$game" --demo --headless --window 1024x768 >/dev/null)
cp "$work"/out/stage-*.png docs/landscape/
