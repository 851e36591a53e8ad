#!/usr/bin/env bash
# Installs a build into a folder of its own (prefix /usr, as the package has
# it) and checks the tree as a desktop would use it:
#   - every file of the desktop integration is where the standards look;
#   - the desktop entry and AppStream data validate, as installed together;
#   - the shared MIME database built from the tree knows a project file by its
#     name and, renamed, by its signature, and xdg-mime hands the file type and
#     the quintrel: links to the desktop entry;
#   - the icons have the sizes their folders say, and the scalable ones look
#     like the pictures;
#   - the manual pages format without warnings, and quintrel-tool's page names
#     every subcommand and option the tool's help lists.
#
#   check-installed-tree.sh BUILD_DIR WORK_DIR APP_ID QUINTREL_TOOL
set -euo pipefail
build=$1 work=$2 app_id=$3 tool=$4

for command in desktop-file-validate appstreamcli update-mime-database update-desktop-database mimetype \
  xdg-mime man file rsvg-convert compare; do
  if ! command -v "$command" >/dev/null 2>&1; then
    echo "$command is not installed: run scripts/install-deps.sh" >&2
    exit 1
  fi
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"
share=$root/usr/share

# --- Files where the standards look for them.
sizes=(16 24 32 48 64 128 256 512)
expected=(
  usr/bin/quintrel usr/bin/quintrel-tool
  "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/mime/packages/quintrel.xml
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/icons/hicolor/scalable/mimetypes/application-x-quintrel.svg
  usr/share/man/man1/quintrel.1.gz usr/share/man/man1/quintrel-tool.1.gz
  usr/share/doc/quintrel/copyright usr/share/doc/quintrel/changelog.gz
)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    "usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-quintrel.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: /$file"
done

# --- Icons: each PNG as large as its folder says, each SVG an SVG.
for size in "${sizes[@]}"; do
  for icon in "$share/icons/hicolor/${size}x${size}"/*/*.png; do
    [ -f "$icon" ] || continue
    file -b "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
      fail "$icon: $(file -b "$icon"), expected $size x $size RGBA"
  done
done
# The scalable icons are the large drawing: drawn by rsvg-convert at 256
# pixels, each must match the 256-pixel PNG (the same outlines and paints).
for svg in "$share"/icons/hicolor/scalable/*/*.svg; do
  png=${svg/scalable/256x256}
  png=${png%.svg}.png
  rsvg-convert -w 256 -h 256 "$svg" -o "$work/from-svg.png" || { fail "$svg: rsvg-convert cannot draw it"; continue; }
  difference=$(compare -metric AE -fuzz 10% "$png" "$work/from-svg.png" null: 2>&1 || true)
  [ "${difference%% *}" -le 100 ] 2>/dev/null || fail "$svg: $difference pixels differ from $png"
done

# --- The desktop entry and the AppStream data as installed together.
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# --- The file type and the link handler, through a MIME database and a
# desktop-entry cache built from the tree alone, away from the user's own.
# (update-mime-database notes that the tree is not on the data path: it is
# put there below, for these checks alone.)
update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
update-desktop-database "$share/applications" || fail "update-desktop-database"
mkdir -p "$work/home" "$work/config" "$work/data"
desktop() {
  env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$share:/usr/share" "$@"
}
"$tool" project write "$work/Carport-W4.quintrel" --link W4,W=450,L=600
cp "$work/Carport-W4.quintrel" "$work/renamed.bin"
check_type() {
  local what=$1 expected=$2
  shift 2
  local got
  got=$(desktop "$@" 2>&1 || true)
  [ "$got" = "$expected" ] || fail "$what: '$got', expected '$expected'"
}
check_type "type by name" application/x-quintrel mimetype --brief "$work/Carport-W4.quintrel"
check_type "type by signature" application/x-quintrel mimetype --brief --magic-only "$work/renamed.bin"
check_type "xdg-mime filetype" application/x-quintrel xdg-mime query filetype "$work/Carport-W4.quintrel"
check_type "xdg-mime default for the file type" "$app_id.desktop" xdg-mime query default application/x-quintrel
check_type "xdg-mime default for quintrel: links" "$app_id.desktop" \
  xdg-mime query default x-scheme-handler/quintrel

# --- Manual pages: no formatting warnings; the tool's page up to date.
for page in "$share"/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
tool_page=$(zcat "$share/man/man1/quintrel-tool.1.gz" | sed 's/\\-/-/g')
# CLI11's help lists subcommands under "Subcommands:" and options as
# "  --name" or "  -n,--name".
subcommands() { "$tool" "$@" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p'; }
options() { "$tool" "$@" --help | grep -oE '^ +(-[a-z],)?--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+' || true; }
for sub in $(subcommands); do
  commands=("$sub")
  nested=$(subcommands "$sub")
  [ -n "$nested" ] && commands=() && for n in $nested; do commands+=("$sub $n"); done
  for command in "${commands[@]}"; do
    grep -q "^\.B $command\b" <<<"$tool_page" || fail "quintrel-tool.1 does not describe '$command'"
    # shellcheck disable=SC2086
    for option in $(options $command); do
      [ "$option" = --help ] && continue
      grep -qe "$option\b" <<<"$tool_page" || fail "quintrel-tool.1 does not name '$command $option'"
    done
  done
done

if [ "$failures" -gt 0 ]; then
  echo "$failures problem(s) in the installed tree $root" >&2
  exit 1
fi
echo "installed tree $root: files, desktop entry, AppStream data, file type, link handler, icons and manuals in order"
