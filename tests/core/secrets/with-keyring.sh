#!/bin/sh
# Runs a test under a private D-Bus session bus with a GNOME keyring of its
# own (a temporary home, unlocked with a throw-away password); the desktop's
# own keyring is never touched.
exec dbus-run-session -- sh -c '
  HOME="$(mktemp -d)"; export HOME; export XDG_DATA_HOME="$HOME/.local/share"
  printf test | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null || exit 1
  ORVANE_TEST_KEYRING=1 "$@"; rc=$?
  rm -rf "$HOME"; exit $rc' sh "$@"
