#!/usr/bin/env bash
# Removes what an install put in place, as listed in its install manifest
# (BUILD/install_manifest.txt, written by `cmake --install`), then refreshes
# the desktop's caches of that prefix.
#   scripts/uninstall.sh BUILD/install_manifest.txt
# Only the files and links the manifest names are removed, and the icon size
# folders left empty by that. Paths already gone are skipped.
set -euo pipefail

manifest="${1:-}"
if [ -z "$manifest" ] || [ ! -f "$manifest" ]; then
  echo "uninstall: no install manifest ${manifest:+($manifest) }- run the install from this build first" >&2
  exit 1
fi

removed=0
declare -A parents=()
while IFS= read -r path || [ -n "$path" ]; do
  [ -n "$path" ] || continue
  case "$path" in
    /*) ;;
    *) echo "uninstall: skipping a relative path in the manifest: $path" >&2; continue ;;
  esac
  if [ -f "$path" ] || [ -L "$path" ]; then
    rm -f -- "$path"
    removed=$((removed + 1))
    parents["$(dirname -- "$path")"]=1
  fi
done < "$manifest"

# The icon size folders emptied by the removal (NNxNN/apps under the
# hicolor theme) and the program's own folder of the library directory; the
# standard folders of the prefix (bin, share/applications, the theme itself,
# ...) stay, even when empty. rmdir never removes a folder
# that still holds anything.
for dir in "${!parents[@]}"; do
  case "$dir" in
    */share/icons/hicolor/*/apps)
      rmdir -- "$dir" 2>/dev/null && rmdir -- "$(dirname -- "$dir")" 2>/dev/null || true ;;
    # The program's own folder of the library directory (orvane-tool-full,
    # the picture library modules in codecs/).
    */lib/orvane/codecs | */lib/*/orvane/codecs)
      rmdir -- "$dir" 2>/dev/null && rmdir -- "$(dirname -- "$dir")" 2>/dev/null || true ;;
    */lib/orvane | */lib/*/orvane)
      rmdir -- "$dir" 2>/dev/null || true ;;
  esac
done

# The caches of the prefix's share folder, when it still exists. The share
# folder is found from the launcher entry's place in the manifest.
share="$(sed -n 's|/applications/[^/]*\.desktop$||p' "$manifest" | head -n 1)"
if [ -n "$share" ] && [ -z "${DESTDIR:-}" ]; then
  if [ -d "$share/mime/packages" ] && command -v update-mime-database >/dev/null; then
    update-mime-database "$share/mime" || true
  fi
  if [ -d "$share/applications" ] && command -v update-desktop-database >/dev/null; then
    update-desktop-database -q "$share/applications" || true
  fi
  if [ -f "$share/icons/hicolor/index.theme" ] && command -v gtk-update-icon-cache >/dev/null; then
    gtk-update-icon-cache -q -t "$share/icons/hicolor" || true
  fi
fi
echo "uninstall: removed $removed file(s) listed in $manifest"
