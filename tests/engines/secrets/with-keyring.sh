#!/bin/sh
# Runs a test under a private D-Bus session bus with a GNOME keyring of its
# own (a temporary home, unlocked with a throw-away password); the desktop's
# own keyring is never touched.
exec dbus-run-session -- sh -c '
  HOME="$(mktemp -d)"; export HOME; export XDG_DATA_HOME="$HOME/.local/share"
  printf test | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null || exit 1
  # The daemon takes its name on the bus a moment after it returns; a test
  # that asks before would have the bus start a second, locked keyring.
  i=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    i=$((i + 1)); [ "$i" -le 200 ] || { echo "the keyring did not start" >&2; exit 1; }
    sleep 0.05
  done
  ORVANE_TEST_KEYRING=1 "$@"; rc=$?
  rm -rf "$HOME"; exit $rc' sh "$@"
