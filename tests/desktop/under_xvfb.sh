#!/usr/bin/env bash
# Runs a program on a private X server (Xvfb) and stops the server afterwards. Exits 77, which
# the test suite counts as skipped, when Xvfb or xdotool is missing or the server won't start.
set -u
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool is not installed: skipped"
  exit 77
fi
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$numberFile"' EXIT
for _ in $(seq 100); do
  [ -s "$numberFile" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
display=$(tr -d '[:space:]' <"$numberFile")
if [ -z "$display" ]; then
  echo "Xvfb did not start: skipped"
  exit 77
fi
DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
