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
expect "--reading --json --help --version" -
expect "--reading" --re
expect "--help" --he
expect "-- --json" --reading -
expect "--" --reading --json -
expect "--reading" --json --
expect "" --reading Rex ""
expect "" --reading -- -
expect "" --help -
exit $failed
