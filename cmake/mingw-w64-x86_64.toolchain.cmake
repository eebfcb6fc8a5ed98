# Cross-compiles Veltrane for Windows x86-64 on Debian with MinGW-w64, the
# posix-threads compilers (Qt needs std::thread and std::mutex).
#
#   cmake -G Ninja -S . -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.toolchain.cmake \
#         -DVELTRANE_QT_WINDOWS=$HOME/.cache/veltrane/qt6-mingw
#
# VELTRANE_QT_WINDOWS is the prefix of a Qt 6.4 built for Windows with these
# compilers (scripts/windows-qt makes one); the environment variable of that
# name is read when the cache has none. Packages: scripts/install-deps-windows.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER /usr/bin/${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${triple}-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/${triple}-windres)
# GCC 12 warns wrongly about std::string's operator+ at -O3 (GCC bug 105329).
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)
foreach(tool AR RANLIB NM OBJCOPY OBJDUMP STRIP)
    string(TOLOWER ${tool} name)
    set(CMAKE_${tool} /usr/bin/${triple}-${name} CACHE FILEPATH "")
endforeach()

# file(GET_RUNTIME_DEPENDENCIES), which finds the DLLs to ship, reads a
# program's import table.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND /usr/bin/${triple}-objdump)

if(NOT VELTRANE_QT_WINDOWS AND DEFINED ENV{VELTRANE_QT_WINDOWS})
    set(VELTRANE_QT_WINDOWS "$ENV{VELTRANE_QT_WINDOWS}")
endif()
if(NOT VELTRANE_QT_WINDOWS)
    # Where scripts/windows-qt puts it.
    if(DEFINED ENV{XDG_CACHE_HOME})
        set(VELTRANE_QT_WINDOWS "$ENV{XDG_CACHE_HOME}/veltrane/qt6-mingw")
    else()
        set(VELTRANE_QT_WINDOWS "$ENV{HOME}/.cache/veltrane/qt6-mingw")
    endif()
endif()
set(VELTRANE_QT_WINDOWS "${VELTRANE_QT_WINDOWS}" CACHE PATH "Prefix of Qt for Windows")
# try_compile() projects read the toolchain file again: hand them the prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTRANE_QT_WINDOWS)

# Headers, libraries and CMake packages come only from the Windows roots;
# programs (moc, uic, rcc, windres) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${VELTRANE_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A cross-built Qt runs the host's Qt tools of the same version (Debian's
# qt6-base-dev-tools) to generate code.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "CMake packages of the host Qt")

# The folder of the MinGW runtime DLLs (libstdc++-6.dll and libgcc_s_seh-1.dll
# lie with the compiler; libwinpthread-1.dll with the MinGW-w64 headers).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(compiler_runtime "${stdcxx}" DIRECTORY)
set(VELTRANE_MINGW_RUNTIME_DIRS ${compiler_runtime} /usr/${triple}/lib)
