#!/bin/sh
# help2man reads the manual page from this program: veltrane's own help, then
# the help of `veltrane generate`, `veltrane import` and `veltrane check-templates` as sections of
# their own, so that the page says what the program says. $VELTRANE names the program.
set -e
usage='s|^Usage: [^ ]*|Usage: veltrane|'
case "$1" in
--version)
    # The version alone: the licence line has a section of its own.
    "$VELTRANE" --version | head -n 1
    ;;
--help)
    commands="generate import check-templates"
    also=""
    for command in $commands; do
        usage_of="$("$VELTRANE" "$command" --help | sed "$usage" | sed -n 's/^Usage: //p')"
        also="$also  or: $usage_of\n"
    done
    "$VELTRANE" --help | sed "$usage" | awk -v also="$also" '{ print } /^Usage: / { printf "%s", also }'
    # Each command's options under headings of their own, not among the window's.
    for command in $commands; do
        help="$("$VELTRANE" "$command" --help | sed "$usage")"
        printf '\n*The %s command*\n\n' "$command"
        printf '%s\n' "$help" | sed -e '/^Usage: /d' \
            -e "s/^Options:\$/Options of veltrane $command:/" \
            -e "s/^Arguments:\$/Arguments of veltrane $command:/"
    done
    ;;
*)
    exit 2
    ;;
esac
