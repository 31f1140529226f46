#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the release tarball of a commit, the upstream source that
# distributions and Flathub build from: `git archive` of the commit, so
# without what .gitattributes marks export-ignore (debian/), every file
# under one folder rurudez-VERSION/, gzip without a name or time stamp.
# The same commit gives the same bytes on any machine: the files' times are
# the commit's. Prints the tarball's sha256 and its path.
#
# Usage: scripts/release-tarball.sh [commit] [output folder]
#        (default HEAD and build-release)
# The version is the one CMakeLists.txt of that commit gives the project.
set -euo pipefail
cd "$(dirname "$0")/.."

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
out=$(realpath -m "${2:-build-release}")
version=$(git show "$commit:CMakeLists.txt" |
  sed -n 's/^project(Rurudez VERSION \([0-9][0-9.]*\).*/\1/p')
[ -n "$version" ] || { echo "no project version in CMakeLists.txt of $commit" >&2; exit 1; }

mkdir -p "$out"
tarball=$out/rurudez-$version.tar.gz
git archive --format=tar --prefix="rurudez-$version/" "$commit" | gzip -9n >"$tarball.part"
mv "$tarball.part" "$tarball"
sha256sum "$tarball" | cut -d' ' -f1
echo "$tarball"
