#!/bin/bash
# SPDX-License-Identifier: MIT
# The bash completion offers what may come next: each case is the words
# typed so far (the last one being completed) and the offers expected.
source "$1" || exit 1
failed=0
expect() {
    local want=$1; shift
    COMP_WORDS=(rurudez "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _rurudez
    local got="${COMPREPLY[*]}"
    if [[ $got != "$want" ]]; then
        echo "rurudez $*: offered '$got', expected '$want'"
        failed=1
    fi
}
expect "--reading --compare --json --help --version" -
expect "--reading" --re
expect "--compare" --co
expect "--help" --he
expect "-- --json" --reading -
expect "--" --reading --json -
expect "--reading --compare" --json --
expect "-- --json --number --surname" --compare -
expect "-- --number --surname" --compare --json -
expect "-- --json --surname" --compare --number 7 -
expect "1 11" --compare --number 1
expect "1 2 3 4 5 6 7 8 9 11 22" --compare --number ""
expect "" --compare --surname -
expect "-- --compare --json" --number 7 --surname Brown -
expect "" --compare Bella ""
expect "" --reading Rex ""
expect "" --reading -- -
expect "" --help -
exit $failed
