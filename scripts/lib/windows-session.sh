# Sourced by the Windows scripts: an X server of their own and a throwaway
# Wine prefix, both taken down when the script ends.
#   windows_session FOLDER   starts them; the prefix is FOLDER/wineprefix
# Afterwards DISPLAY and WINEPREFIX are set, and C: is FOLDER/wineprefix/drive_c.

x_server_pid=

windows_session_end() {
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    [ -z "$x_server_pid" ] || kill "$x_server_pid" 2>/dev/null || true
}

windows_session() {
    local folder=$1
    mkdir -p "$folder"
    trap windows_session_end EXIT

    # Xvfb picks a free display and says which.
    local display_file="$folder/display"
    rm -f "$display_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" \
        >"$folder/xvfb.log" 2>&1 &
    x_server_pid=$!
    local waited=0
    until [ -s "$display_file" ]; do
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -lt 100 ] || { echo "Xvfb did not start: see $folder/xvfb.log" >&2; exit 1; }
    done
    export DISPLAY=":$(head -n1 "$display_file")"

    # Booted with the display set: a prefix booted without one makes every
    # later window fail.
    export WINEPREFIX="$folder/wineprefix"
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
    rm -rf "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    # A fresh prefix has no Arial, which the window asks for.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1
    wineserver -w
    # One server for the whole session: a server that ends between two
    # programs races the next one's start ("recvmsg: Connection reset").
    wineserver -p
}
