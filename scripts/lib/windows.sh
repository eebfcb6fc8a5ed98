# Sourced by the Windows scripts.
#   windows_build ROOT BUILD QT   cross-builds the program and the tests into BUILD
#   windows_session FOLDER QT     starts an X server of its own and a throwaway Wine
#                                 prefix, FOLDER/wineprefix, both taken down when the
#                                 script ends; sets DISPLAY, WINEPREFIX and the DLL
#                                 path that scripts/lib/wine-run gives the tests

windows_build() {
    local root=$1 build=$2 qt=$3 launcher
    # shellcheck source=ccache.sh
    source "$root/scripts/lib/ccache.sh"
    ccache_launcher "$root"
    cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.toolchain.cmake" \
        -DVELTRANE_QT_WINDOWS="$qt" -DCMAKE_BUILD_TYPE=Release -DVELTRANE_BUILD_TESTS=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/lib/wine-run" >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}

x_server_pid=

windows_session_end() {
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    [ -z "$x_server_pid" ] || kill "$x_server_pid" 2>/dev/null || true
}

windows_session() {
    local folder=$1 qt=$2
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
    # Wine takes the ANSI code page from the locale: Windows-1252 for this one.
    export LC_ALL=C.UTF-8
    rm -rf "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    # A fresh prefix has no Arial, which the window asks for, and draws text
    # unsmoothed, where Windows smooths it (ClearType).
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1
    local setting
    for setting in "FontSmoothing /d 2" "FontSmoothingType /t REG_DWORD /d 2" \
                   "FontSmoothingOrientation /t REG_DWORD /d 1"; do
        # shellcheck disable=SC2086
        wine reg add 'HKCU\Control Panel\Desktop' /v $setting /f >/dev/null 2>&1
    done
    wineserver -w
    # One server for the whole session: a server that ends between two
    # programs races the next one's start ("recvmsg: Connection reset").
    wineserver -p

    # The DLLs of Qt and of the MinGW runtime, where they lie.
    local compiler_runtime
    compiler_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    export VELTRANE_WINE_DLL_PATH
    VELTRANE_WINE_DLL_PATH="$(winepath -w "$qt/bin");$(winepath -w "$compiler_runtime")"
    VELTRANE_WINE_DLL_PATH+=";$(winepath -w /usr/x86_64-w64-mingw32/lib)"
}
