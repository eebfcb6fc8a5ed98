# THIRD-PARTY-NOTICES.txt of the Windows packages: the libraries shipped beside
# veltrane.exe, their licences and where their exact source is. Cross-built on
# Debian (the packages we publish), each is named by the Debian source package
# it was built from; the MinGW runtime is named only where it is shipped.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(licences ${PROJECT_SOURCE_DIR}/packaging/licenses)

# Sets <var> to "<source package> <version>" of the Debian package that holds
# <package>, <var>_APT to what `apt-get source` takes, <var>_PATH to
# snapshot.debian.org's folder of it and <var>_UPSTREAM to the upstream
# version of the package; <var> is empty when it is not installed.
function(veltrane_debian_source var package)
    find_program(VELTRANE_DPKG_QUERY dpkg-query)
    set(found "")
    if(VELTRANE_DPKG_QUERY)
        execute_process(COMMAND ${VELTRANE_DPKG_QUERY} -W
                                "-f=\${source:Package} \${source:Version} \${Version}"
                                ${package}
                        OUTPUT_VARIABLE found ERROR_QUIET)
    endif()
    if(found MATCHES "^([^ ]+) ([^ ]+) ([0-9.]+)")
        set(${var}_UPSTREAM "${CMAKE_MATCH_3}" PARENT_SCOPE)
        set(${var} "Debian's source package ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}" PARENT_SCOPE)
        set(${var}_APT "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}" PARENT_SCOPE)
        set(${var}_PATH "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
    else()
        set(${var} "" PARENT_SCOPE)
    endif()
endfunction()

function(veltrane_read_licence var file)
    file(READ ${licences}/${file} text)
    string(STRIP "${text}" text)
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

set(VELTRANE_QT_VERSION ${Qt6Core_VERSION})
string(REGEX MATCH "^[0-9]+\\.[0-9]+" qt_series "${Qt6Core_VERSION}")
set(VELTRANE_QT_SERIES ${qt_series})
# scripts/windows-qt builds Qt from the source of Debian's qt6-base-dev, which
# it requires to be of the same version.
veltrane_debian_source(VELTRANE_QT_SOURCE qt6-base-dev)
if(CMAKE_CROSSCOMPILING AND VELTRANE_QT_SOURCE)
    file(READ ${here}/qt_source_debian.txt.in notice)
    string(CONFIGURE "${notice}" VELTRANE_QT_SOURCE_NOTICE @ONLY)
else()
    set(VELTRANE_QT_SOURCE_NOTICE "Source: Qt's release of this version,
https://download.qt.io/archive/qt/${qt_series}/${Qt6Core_VERSION}/submodules/\
qtbase-everywhere-src-${Qt6Core_VERSION}.tar.xz")
endif()
string(STRIP "${VELTRANE_QT_SOURCE_NOTICE}" VELTRANE_QT_SOURCE_NOTICE)

set(VELTRANE_MINGW_TABLE "")
set(VELTRANE_MINGW_NOTICES "")
set(VELTRANE_GCC_EXCEPTION_NOTICE "")
if(MINGW)
    set(VELTRANE_GCC_VERSION ${CMAKE_CXX_COMPILER_VERSION})
    veltrane_debian_source(gcc gcc-mingw-w64-x86-64-posix-runtime)
    veltrane_debian_source(winpthreads mingw-w64-x86-64-dev)
    if(gcc)
        set(VELTRANE_GCC_VERSION ${gcc_UPSTREAM})
        set(VELTRANE_GCC_SOURCE_NOTICE "Built from ${gcc}, the MinGW-w64
build of Debian's GCC source: on Debian 12, apt-get source ${gcc_APT},
or https://snapshot.debian.org/package/${gcc_PATH}/.
GCC's own releases are at https://gcc.gnu.org/.")
    else()
        set(VELTRANE_GCC_SOURCE_NOTICE "Source: GCC's releases, https://gcc.gnu.org/.")
    endif()
    if(winpthreads)
        set(VELTRANE_WINPTHREADS_SOURCE_NOTICE "Built from ${winpthreads}: on Debian 12,
apt-get source ${winpthreads_APT}, or
https://snapshot.debian.org/package/${winpthreads_PATH}/. The project's own
releases are at https://www.mingw-w64.org/.")
    else()
        set(VELTRANE_WINPTHREADS_SOURCE_NOTICE
            "Source: the project's releases, https://www.mingw-w64.org/.")
    endif()
    file(READ ${here}/mingw_table.txt.in VELTRANE_MINGW_TABLE)
    file(READ ${here}/mingw_notices.txt.in notice)
    string(CONFIGURE "${notice}" VELTRANE_MINGW_NOTICES @ONLY)
    veltrane_read_licence(exception GCC-exception-3.1.txt)
    set(VELTRANE_GCC_EXCEPTION_NOTICE "${exception}\n\n")
endif()

veltrane_read_licence(VELTRANE_LICENCE_FTL FTL.txt)
veltrane_read_licence(VELTRANE_LICENCE_LGPL LGPL-3.0.txt)
veltrane_read_licence(VELTRANE_LICENCE_GPL GPL-3.0.txt)
configure_file(${here}/THIRD-PARTY-NOTICES.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt @ONLY NEWLINE_STYLE WIN32)
