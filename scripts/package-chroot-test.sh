#!/usr/bin/env bash
# Installs a Debian package of Curvana into a fresh Debian bookworm, checks
# the installed programs and manual pages there, removes the package and
# checks that it left nothing behind.
#
#   scripts/package-chroot-test.sh build/release/curvana_VERSION_amd64.deb
#
# Needs root for debootstrap and chroot (it runs itself again through sudo
# when started by another user), debootstrap (scripts/packages-package.txt)
# and the Debian mirror: once for the system (debootstrap minbase with
# man-db, kept as build/chroot/bookworm-minbase.tar so that later runs only
# unpack it) and on every run for the package lists and the package's
# dependencies.
set -euo pipefail
deb=$(realpath "$1")
if [[ $(id -u) -ne 0 ]]; then
  exec sudo "$0" "$deb"
fi
cd "$(dirname "$0")/.."

mirror=http://deb.debian.org/debian
cache=build/chroot/bookworm-minbase.tar
mkdir -p build/chroot
if [[ ! -f $cache ]]; then
  echo "Making a Debian bookworm system (debootstrap, once)..."
  fresh=$(mktemp -d build/chroot/debootstrap.XXXXXX)
  if ! debootstrap --variant=minbase --include=man-db bookworm "$fresh" "$mirror" \
    >build/chroot/debootstrap.log 2>&1; then
    tail -20 build/chroot/debootstrap.log
    rm -rf --one-file-system "$fresh"
    exit 1
  fi
  tar -C "$fresh" -cf "$cache.part" . && mv "$cache.part" "$cache"
  rm -rf --one-file-system "$fresh"
fi

root=$(mktemp -d build/chroot/root.XXXXXX)
trap 'rm -rf --one-file-system "$root"' EXIT
tar -C "$root" -xf "$cache"
chmod 755 "$root"  # mktemp's 0700 would keep apt's own user out of the system
cp "$deb" "$root/tmp/curvana.deb"

# Runs a command in the chroot with a clean environment.
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# Every file and folder that a package can leave (the package manager's own
# lists, caches and logs aside).
snapshot() {
  in_root find /usr /etc /opt /srv /var/lib/dpkg/info -xdev | sort
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Checks that `man ARGS...` shows a page that holds TEXT (its NAME line).
check_page() {
  local text=$1 page
  shift
  page=$(in_root man "$@" 2>&1) || fail "man $*: $page"
  grep -qF -- "$text" <<<"$page" || fail "man $* shows: $(head -5 <<<"$page")"
  echo "man $*: $(grep -m1 -F -- "$text" <<<"$page" | sed 's/^ *//')"
}

in_root apt-get update -qq >/dev/null
before=$(snapshot)
in_root apt-get install -y -qq --no-install-recommends /tmp/curvana.deb >"$root/tmp/install.log" 2>&1 ||
  { cat "$root/tmp/install.log"; fail "the package does not install"; }
# shellcheck disable=SC2016 # dpkg-query's fields, not the shell's
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}, depends on ${Depends}' curvana)"

version=$(in_root curvana --version) || fail "curvana --version"
[[ $version == "curvana $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ]] ||
  fail "curvana --version says: $version"
echo "curvana --version: $version"

in_root curvana-render 'SEN(X)*EXP(-X/5)' -o /tmp/onda.png || fail "curvana-render"
png=$(od -An -tx1 -N24 "$root/tmp/onda.png" | tr -d ' \n')
# The PNG signature, the IHDR chunk and 640 x 480.
[[ $png == 89504e470d0a1a0a0000000d4948445200000280000001e0 ]] ||
  fail "curvana-render wrote no 640 x 480 PNG: $png"
echo "curvana-render: a 640 x 480 PNG of $(stat -c %s "$root/tmp/onda.png") bytes"
# Cairo, FreeType and the font, which it loads only for these, come with the
# package's dependencies.
in_root curvana-render 'SEN(X)*EXP(-X/5)' -o /tmp/onda.pdf || fail "curvana-render's PDF"
[[ $(head -c 5 "$root/tmp/onda.pdf") == %PDF- ]] || fail "curvana-render wrote no PDF"
in_root curvana-render --tamano 1920x1080 'SEN(X)*EXP(-X/5)' -o /tmp/onda-grande.png ||
  fail "curvana-render's large PNG"
png=$(od -An -tx1 -N24 "$root/tmp/onda-grande.png" | tr -d ' \n')
[[ $png == 89504e470d0a1a0a0000000d494844520000078000000438 ]] ||
  fail "curvana-render wrote no 1920 x 1080 PNG: $png"
echo "curvana-render: a PDF of $(stat -c %s "$root/tmp/onda.pdf") bytes, a 1920 x 1080 PNG"

check_page "curvana - interactive function plotter" curvana
check_page "curvana - trazador interactivo de funciones" -L es curvana
check_page "curvana-render - Curvana's graphs" curvana-render
check_page "curvana-render - gráficas de Curvana" -L es curvana-render

in_root apt-get purge -y -qq --autoremove curvana >"$root/tmp/remove.log" 2>&1 ||
  { cat "$root/tmp/remove.log"; fail "the package does not remove"; }
left=$(diff <(echo "$before") <(snapshot) || true)
[[ -z $left ]] || fail "removal left or changed: $left"
echo "removed: no file left behind"
