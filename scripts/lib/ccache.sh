# shellcheck shell=bash
# Sourced by the build scripts.
#   ccache_launcher ROOT   sets the array `launcher` to the CMake arguments
#                          that compile through ccache, when it is installed
#                          and VELTRANE_CCACHE is not 0; empty otherwise.
# Paths under ROOT are hashed relative to it, so that a second clone of the
# repository finds what the first compiled.

ccache_launcher() {
    launcher=()
    if [ "${VELTRANE_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
        # shellcheck disable=SC2034 # set for the script that sources this
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$1}"
    fi
}
