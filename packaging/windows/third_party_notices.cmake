# THIRD-PARTY-NOTICES.txt of the Windows packages: the libraries shipped beside
# veltrane.exe, their licences and where their source is. Cross-built on
# Debian, each is named by the Debian source package it was built from.

# Sets <var> to "<source package> <version>" of the Debian package that holds
# <package>, <var>_SPEC to what `apt-get source` takes and <var>_PATH to
# snapshot.debian.org's folder of it.
function(veltrane_debian_source var package fallback)
    find_program(VELTRANE_DPKG_QUERY dpkg-query)
    set(found "")
    if(VELTRANE_DPKG_QUERY)
        execute_process(COMMAND ${VELTRANE_DPKG_QUERY} -W
                                "-f=\${source:Package} \${source:Version}" ${package}
                        OUTPUT_VARIABLE found ERROR_QUIET)
    endif()
    if(found MATCHES "^([^ ]+) ([^ ]+)$")
        set(${var} "Debian's source package ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}" PARENT_SCOPE)
        set(${var}_SPEC "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}" PARENT_SCOPE)
        set(${var}_PATH "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
    else()
        set(${var} "${fallback}" PARENT_SCOPE)
        set(${var}_SPEC "${fallback}" PARENT_SCOPE)
        set(${var}_PATH "${fallback}" PARENT_SCOPE)
    endif()
endfunction()

set(VELTRANE_QT_VERSION ${Qt6Core_VERSION})
# scripts/windows-qt builds Qt from the source of Debian's qt6-base-dev,
# which it requires to be of the same version.
veltrane_debian_source(VELTRANE_QT_SOURCE qt6-base-dev "qt6-base (version unknown)")
veltrane_debian_source(VELTRANE_GCC_SOURCE gcc-mingw-w64-x86-64-posix-runtime
                       "gcc-mingw-w64 (version unknown)")
veltrane_debian_source(VELTRANE_MINGW_SOURCE mingw-w64-x86-64-dev "mingw-w64 (version unknown)")

set(licences ${PROJECT_SOURCE_DIR}/packaging/licenses)
foreach(name FTL GCC_EXCEPTION LGPL GPL)
    set(file_FTL FTL.txt)
    set(file_GCC_EXCEPTION GCC-exception-3.1.txt)
    set(file_LGPL LGPL-3.0.txt)
    set(file_GPL GPL-3.0.txt)
    file(READ ${licences}/${file_${name}} VELTRANE_LICENCE_${name})
    string(STRIP "${VELTRANE_LICENCE_${name}}" VELTRANE_LICENCE_${name})
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/THIRD-PARTY-NOTICES.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt @ONLY NEWLINE_STYLE WIN32)
