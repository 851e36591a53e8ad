#!/usr/bin/env bash
# Installs the package into a clean Debian 12 root, as on a customer's
# machine, and checks it there:
#   - `apt install ./quintrel_….deb` brings in every dependency;
#   - xdg-mime names Quintrel's desktop entry for project files and for
#     quintrel: links, and knows a project file's type;
#   - quintrel-tool renders a design offscreen (Mesa's surfaceless EGL);
#   - with Xvfb on this machine, the program itself starts in the root on
#     that display and reports its first frame.
# Nothing is installed into the root but the package and what apt resolves
# for it. Needs root, debootstrap and the Debian mirror.
#
#   packaging/check-clean-install.sh PACKAGE.deb ROOT
#
# ROOT is made afresh from a pristine copy, ROOT.base, which debootstrap
# (variant minbase) makes the first time. Pictures and logs stay in ROOT/check.
set -euo pipefail
deb=$(readlink -f "$1")
root=$(readlink -m "$2")
base=$root.base
mirror=http://deb.debian.org/debian
display=:77

[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "needs debootstrap: apt-get install debootstrap" >&2; exit 1; }

if [ ! -d "$base" ]; then
  debootstrap --variant=minbase bookworm "$base" "$mirror"
  cat >"$base/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
fi
rm -rf "$root"
cp -a "$base" "$root"

mounted=()
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT
bind() {
  mkdir -p "$root$2"
  mount "${@:3}" "$1" "$root$2"
  mounted+=("$root$2")
}
bind proc /proc -t proc
bind /dev /dev --bind
bind devpts /dev/pts -t devpts
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

mkdir -p "$root/check"
cp "$deb" "$root/check/"
name=$(basename "$deb")
in_root apt-get update -q
echo "--- apt install ./$name"
in_root sh -c "cd /check && DEBIAN_FRONTEND=noninteractive apt install -y ./$name" | tee "$root/check/apt.log"

failures=0
expect() {
  local what=$1 expected=$2 got
  shift 2
  got=$(in_root "$@" 2>&1 || true)
  if [ "$got" = "$expected" ]; then
    echo "ok: $what: $got"
  else
    echo "FAIL: $what: '$got', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

app_id=$(in_root sh -c 'ls /usr/share/applications | grep -i quintrel' | sed 's/\.desktop$//')
echo "--- the desktop entry: $app_id.desktop"
in_root quintrel-tool project write /check/some.quintrel --link W4,W=450,L=600
cp "$root/check/some.quintrel" "$root/check/renamed-project"
expect "xdg-mime query default x-scheme-handler/quintrel" "$app_id.desktop" \
  xdg-mime query default x-scheme-handler/quintrel
expect "xdg-mime query default application/x-quintrel" "$app_id.desktop" \
  xdg-mime query default application/x-quintrel
expect "xdg-mime query filetype some.quintrel" application/x-quintrel xdg-mime query filetype /check/some.quintrel
expect "a project file without its extension, by its signature" application/x-quintrel \
  mimetype --brief --magic-only /check/renamed-project

echo "--- quintrel-tool render (headless, EGL surfaceless)"
for picture in view:"" window:--ui; do
  file=/check/render-${picture%%:*}.png
  if in_root quintrel-tool render --link W4,W=450,L=600,CIEN=1 --size 1280x720 ${picture#*:} "$file" &&
    file -b "$root$file" | grep -q 'PNG image data, 1280 x 720'; then
    echo "ok: $file ($(stat -c %s "$root$file") bytes)"
  else
    echo "FAIL: quintrel-tool render ${picture#*:} $file" >&2
    failures=$((failures + 1))
  fi
done

if command -v Xvfb >/dev/null; then
  echo "--- quintrel on Xvfb $display (the display of this machine, the program in the root)"
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 2
  bind /tmp/.X11-unix /tmp/.X11-unix --bind
  report=$(in_root env DISPLAY="$display" QUINTREL_STARTUP_REPORT=exit timeout 120 quintrel 2>&1 || true)
  if grep -q '^startup: first frame' <<<"$report"; then
    echo "ok: $(grep '^startup: first frame' <<<"$report")"
  else
    echo "FAIL: quintrel did not report its first frame: $report" >&2
    failures=$((failures + 1))
  fi
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed in $root" >&2; exit 1; }
echo "clean install in $root: all checks passed"
