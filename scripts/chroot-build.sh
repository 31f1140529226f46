#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source package of the last commit the way Debian's
# builders do: in a brand-new Debian 12 chroot (debootstrap --variant=buildd
# bookworm), with nothing installed but build-essential and the declared
# Build-Depends, as a user who is not root, with the unit tests on; a binary
# build (dpkg-buildpackage -b) of the unpacked .dsc, as sbuild makes it.
# The .deb files and the build log end up in the output folder.
#
# Usage: scripts/chroot-build.sh [output folder]   (default build-chroot)
# Runs as root (debootstrap, chroot). The output folder is made anew, owned
# by root and not writable by others; the chroot lies in it. The packages
# debootstrap fetches are kept in its cache/ folder for the next run (the
# chroot itself is made afresh each time). MIRROR names the Debian mirror
# (default: debootstrap's own); DEB_BUILD_OPTIONS passes through.
# The whole script is one block, read by bash before it runs, so that an
# edit of this file during the long build cannot change what runs.
{
set -euo pipefail
cd "$(dirname "$0")/.."

[ "$(id -u)" -eq 0 ] || { echo "$0: run as root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "$0: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }
out=$(realpath -m "${1:-build-chroot}")
root=$out/chroot
cache=$out/cache

umask 022
# Only the package cache outlives a run.
if [ -d "$out" ]; then
  find "$out" -mindepth 1 -maxdepth 1 ! -name cache -exec rm -rf {} +
fi
mkdir -p "$out" "$cache"
chmod 0755 "$out"

scripts/source-package.sh -S "$out/source"
dsc=$(ls "$out"/source/rurudez_*.dsc)

debootstrap --variant=buildd --cache-dir="$cache" bookworm "$root" ${MIRROR:+"$MIRROR"}

# The build user, and the source package in its home.
chroot "$root" useradd --create-home --home-dir /build builder
install -o 0 -g 0 -m 0644 "$out"/source/* "$root/build/"

# Inside the chroot, in a mount namespace of its own, so that /proc and
# /dev/shm go away with it.
unshare --mount --propagation private -- bash -euo pipefail -c '
  root=$1 dsc=$2 options=$3 cache=$4
  mount -t proc proc "$root/proc"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount --bind "$cache" "$root/var/cache/apt/archives"
  in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
  as_builder() {
    chroot "$root" runuser -u builder -- env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
      HOME=/nonexistent DEB_BUILD_OPTIONS="$options" "$@"
  }
  as_builder sh -c "cd /build && dpkg-source -x $dsc tree"
  in_root apt-get update
  in_root DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends /build/tree
  as_builder sh -c "cd /build/tree && dpkg-buildpackage -us -uc -b"
' chroot-build "$root" "$(basename "$dsc")" "${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" "$cache" 2>&1 |
  tee "$out/build.log"

cp "$root"/build/*.deb "$root"/build/*.buildinfo "$out"/
ls -l "$out"/*.deb
exit
}
