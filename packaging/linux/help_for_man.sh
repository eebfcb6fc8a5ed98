#!/bin/sh
# help2man reads the manual page from this program: veltrane's own help, then
# the help of `veltrane generate` as a section of its own, so that the page
# says what the program says. $VELTRANE names the program.
set -e
case "$1" in
--version)
    exec "$VELTRANE" --version
    ;;
--help)
    "$VELTRANE" --help | sed 's|^Usage: [^ ]*|Usage: veltrane|'
    printf '\n*The generate command*\n\n'
    "$VELTRANE" generate --help | sed 's|^Usage: [^ ]*|Usage: veltrane|'
    ;;
*)
    exit 2
    ;;
esac
