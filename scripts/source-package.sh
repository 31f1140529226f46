#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source package and its binary package from the last
# commit, as a distribution would: the upstream tarball from `git archive`
# (without debian/), unpacked into a clean tree with debian/ added, then
# `dpkg-buildpackage -us -uc` and `lintian --pedantic` on the .changes (the
# source package and the binary one). Any lintian finding that is not
# overridden fails, the informational and pedantic ones too.
#
# Usage: scripts/source-package.sh [output folder]   (default build-deb)
# DEB_BUILD_OPTIONS passes through: DEB_BUILD_OPTIONS=nocheck skips the
# unit tests. Needs dpkg-dev, debhelper, lintian and the build dependencies
# in debian/control (scripts/install-deps.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build-deb}")
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree=$out/rurudez-$upstream

rm -rf "$out"
mkdir -p "$out"
git archive --format=tar --prefix="rurudez-$upstream/" HEAD -- . ':(exclude)debian' |
  gzip -9n >"$out/rurudez_$upstream.orig.tar.gz"
tar -xzf "$out/rurudez_$upstream.orig.tar.gz" -C "$out"
git archive --format=tar HEAD debian | tar -x -C "$tree"

(cd "$tree" && dpkg-buildpackage -us -uc)

changes=$(ls "$out"/rurudez_"$version"_*.changes)
lintian --pedantic --display-info --tag-display-limit 0 \
  --fail-on error,warning,info,pedantic "$changes"
echo "lintian: no finding in $changes"
