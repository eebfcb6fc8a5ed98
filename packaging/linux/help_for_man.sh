#!/bin/sh
# help2man reads the manual page from this program: veltrane's own help, then
# the help of `veltrane generate` as a section of its own, so that the page
# says what the program says. $VELTRANE names the program.
set -e
usage='s|^Usage: [^ ]*|Usage: veltrane|'
case "$1" in
--version)
    # The version alone: the licence line has a section of its own.
    "$VELTRANE" --version | head -n 1
    ;;
--help)
    generate="$("$VELTRANE" generate --help | sed "$usage")"
    also="$(printf '%s\n' "$generate" | sed -n 's/^Usage: //p')"
    "$VELTRANE" --help | sed "$usage" |
        awk -v also="$also" '{ print } /^Usage: / && also != "" { print "  or: " also }'
    printf '\n*The generate command*\n\n'
    # Its options under headings of their own, not among the window's.
    printf '%s\n' "$generate" | sed -e '/^Usage: /d' \
        -e 's/^Options:$/Options of veltrane generate:/' \
        -e 's/^Arguments:$/Arguments of veltrane generate:/'
    ;;
*)
    exit 2
    ;;
esac
