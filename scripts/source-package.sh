#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source package and its binary package from the last
# commit, as a distribution would: the upstream tarball is the release
# tarball (scripts/release-tarball.sh: `git archive`, without debian/), the
# debian/ of the same commit is added to make the .dsc, and the tree is then
# unpacked from the .dsc by `dpkg-source -x`, as a builder unpacks it, so
# its folders and files have the modes dpkg gives them whoever runs this and
# whatever the umask. Then `dpkg-buildpackage -us -uc` and
# `lintian --pedantic` on the .changes (the source package and the binary
# one). Any lintian finding that is not overridden fails, the informational
# and pedantic ones too.
#
# Usage: scripts/source-package.sh [-S] [output folder]   (default build-deb)
# -S makes the source package alone (the .dsc and its tarballs), for
# scripts/chroot-build.sh.
# DEB_BUILD_OPTIONS passes through: DEB_BUILD_OPTIONS=nocheck skips the
# unit tests. Needs dpkg-dev, debhelper, lintian and the build dependencies
# in debian/control (scripts/install-deps.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."

source_only=false
if [ "${1:-}" = -S ]; then
  source_only=true
  shift
fi
out=$(realpath -m "${1:-build-deb}")
version=$(git show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Version)
upstream=${version%-*}

rm -rf "$out"
mkdir -p "$out"
tarball=$(scripts/release-tarball.sh HEAD "$out" | tail -n1)
[ "$tarball" = "$out/rurudez-$upstream.tar.gz" ] || {
  echo "the release tarball $tarball is not of the changelog's version $upstream" >&2
  exit 1
}
mv "$tarball" "$out/rurudez_$upstream.orig.tar.gz"

# A first tree, only for dpkg-source -b to read debian/ from.
tar -xzf "$out/rurudez_$upstream.orig.tar.gz" -C "$out"
git archive --format=tar HEAD:debian | tar -x -C "$out/rurudez-$upstream" --one-top-level=debian
(cd "$out" && dpkg-source -b "rurudez-$upstream")
rm -rf "${out:?}/rurudez-$upstream"
$source_only && exit 0

umask 022
(cd "$out" && dpkg-source -x "rurudez_$version.dsc" "rurudez-$upstream")
(cd "$out/rurudez-$upstream" && dpkg-buildpackage -us -uc)

changes=$(ls "$out"/rurudez_"$version"_*.changes)
lintian --pedantic --display-info --tag-display-limit 0 \
  --fail-on error,warning,info,pedantic "$changes"
echo "lintian: no finding in $changes"
