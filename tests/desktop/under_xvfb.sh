#!/usr/bin/env bash
# Runs a program on a private X server (Xvfb) and stops the server afterwards. Fails, naming the
# package, when Xvfb or xdotool is missing, and fails when the server won't start.
set -u
for tool in Xvfb:xvfb xdotool:xdotool; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "${tool%%:*} is missing: install the Debian package ${tool##*:} (scripts/setup does)" >&2
    exit 1
  fi
done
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
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
