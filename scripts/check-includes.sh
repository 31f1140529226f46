#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when an include in src/ serves nothing, as include-what-you-use sees
# it with the build's own flags (compile_commands.json of a configured and
# built tree). The includes it would add are counted, not failed: with Qt
# they are mostly its private headers. An include kept on purpose carries
# "// IWYU pragma: keep" and the reason.
# Usage: scripts/check-includes.sh [build folder] [source file or folder...]
#   (relative to the source tree; the build folder defaults to build)
#   ADDED=1 also prints the includes it would add.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build}")
shift || true
sources=("$@")
[ ${#sources[@]} -gt 0 ] || sources=(src)

for tool in include-what-you-use iwyu_tool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian package iwyu)" >&2; exit 2; }
done
[ -f "$build/compile_commands.json" ] || { echo "$build is not a configured build" >&2; exit 2; }

# Qt 6 ships no mapping for iwyu. Each of its public headers (<QKeyEvent>)
# forwards to a private one (qevent.h): the symbol and the private header
# both map to the public name, made afresh from the Qt that builds us.
# Plain names, not patterns: iwyu tries every pattern on every include, which
# made it several times slower.
qt=$(grep -m 1 -o -- '-isystem [^ ]*/QtCore ' "$build/compile_commands.json" | sed 's/^-isystem //; s|/QtCore $||')
[ -d "$qt/QtCore" ] || { echo "no Qt 6 headers in the flags of $build" >&2; exit 2; }
maps=$build/iwyu
mkdir -p "$maps"
{
  echo '['
  for header in "$qt"/Qt*/Q*; do
    name=${header##*/}
    module=${header%/*}
    module=${module##*/}
    case $name in *.*|"$module"|"$module"Depends|"$module"Version) continue ;; esac
    sed -n 's/^#include "\(q[a-z0-9_]*\)\.h"$/\1/p' "$header" | while read -r private; do
      echo "  { include: [\"<$private.h>\", \"private\", \"<$name>\", \"public\"] },"
      echo "  { include: [\"<$module/$private.h>\", \"private\", \"<$name>\", \"public\"] },"
    done
    echo "  { symbol: [\"$name\", \"private\", \"<$name>\", \"public\"] },"
  done
  echo ']'
} >"$maps/qt6.imp"

# Headers with no source file of their own are looked at from every source
# that includes them.
also=()
while read -r header; do
  [ -f "${header%.h}.cpp" ] || also+=(-Xiwyu "--check_also=*/${header#src/}")
done < <(find src -name '*.h' | sort)

# No forward declarations: an include that one could replace still serves
# something. The forward declarations iwyu then offers to drop are no
# includes and do not count.
report=$maps/report.txt
iwyu_tool -p "$build" -j "$(nproc)" "${sources[@]}" -- \
  -Xiwyu --mapping_file="$maps/qt6.imp" -Xiwyu --mapping_file="$root/cmake/iwyu.imp" \
  -Xiwyu --no_fwd_decls "${also[@]}" >"$report" 2>&1 || true

# Sections: "<file> should remove these lines:" then "- #include ..." lines.
# Files are named by the layer links in the build tree; name them in src/.
summary=$(awk -v root="$root/" '
  / should (add|remove) these lines:$/ {
    file = $1; sub(root, "", file); sub(/^.*layers\/[^\/]+\//, "src/", file)
    section = ($2 == "should" && $3 == "remove") ? "remove" : "add"; next }
  /^$/ || /^The full include-list/ || /^---$/ { section = ""; next }
  section == "remove" && /^- #include/ { line = $0; sub(/^- /, "", line); sub(/ *\/\/ lines.*/, "", line)
                                         print "remove\t" file "\t" line; next }
  section == "add" && /^#include/ { print "add\t" file "\t" $0 }
  /error:/ { print "error\t" $0 }
' "$report" | sort -u)

errors=$(grep -c '^error' <<<"$summary" || true)
removable=$(grep '^remove' <<<"$summary" | cut -f2- | sed 's/\t/: /' || true)
added=$(grep -c '^add' <<<"$summary" || true)
if [ "$errors" -gt 0 ]; then
  grep '^error' <<<"$summary" | cut -f2- >&2
  echo "include-what-you-use could not read every source (full output: $report)" >&2
  exit 2
fi
if [ "${ADDED:-0}" = 1 ]; then
  grep '^add' <<<"$summary" | cut -f2- | sed 's/\t/: /'
fi
echo "includes iwyu would add (not failed): $added"
if [ -n "$removable" ]; then
  echo "includes that serve nothing:"
  sed 's/^/  /' <<<"$removable"
  exit 1
fi
echo "no include serves nothing"
