#!/bin/sh
# help2man reads the manual page from this program: veltrane's own help, then
# the help of `veltrane generate` and `veltrane import` as sections of their own, so that the page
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
    import="$("$VELTRANE" import --help | sed "$usage")"
    also="$(printf '%s\n' "$generate" | sed -n 's/^Usage: //p')"
    also2="$(printf '%s\n' "$import" | sed -n 's/^Usage: //p')"
    "$VELTRANE" --help | sed "$usage" |
        awk -v also="$also" -v also2="$also2" \
            '{ print } /^Usage: / && also != "" { print "  or: " also; print "  or: " also2 }'
    # Each command's options under headings of their own, not among the window's.
    for command in generate import; do
        eval "help=\"\$$command\""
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
