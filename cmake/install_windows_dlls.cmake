# Run at install time (cmake --install, CPack) from windows_deployment.cmake:
# installs beside the program the Qt and MinGW runtime DLLs that it and its
# plugins load. Given: program, plugins, lookup (the folders of the DLLs that
# may ship), strip (for MinGW's DLLs; empty with MSVC).

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${program}"
    MODULES ${plugins}
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR missing
    DIRECTORIES ${lookup}
    # Names come in lower case. Everything else is Windows' own.
    PRE_INCLUDE_REGEXES "^qt6" "^libstdc\\+\\+-6" "^libgcc_s_" "^libwinpthread-"
    PRE_EXCLUDE_REGEXES ".*")
if(missing)
    message(FATAL_ERROR "DLLs that the program loads were not found: ${missing}")
endif()

set(target_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(link IN LISTS found)
    file(REAL_PATH "${link}" dll)
    file(INSTALL DESTINATION "${target_dir}" TYPE SHARED_LIBRARY FILES "${dll}")
    get_filename_component(name "${dll}" NAME)
    # Debian's MinGW runtime DLLs carry their symbols: libstdc++ is 23 MB with
    # them and 2 MB without. Qt's are stripped already.
    if(strip AND name MATCHES "^lib")
        execute_process(COMMAND "${strip}" --strip-unneeded "${target_dir}/${name}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
