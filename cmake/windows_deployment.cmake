# What a Windows user gets beside veltrane.exe: the Qt DLLs and MinGW runtime
# DLLs it loads, the platform and style plugins, and a README.txt (the
# licence and the third-party notices come from packaging/). The DLLs
# are found from the import tables of the program and its plugins, so the
# package holds exactly what they load; Windows' own DLLs stay out.
#
# Images: the program reads only PNG, which QtGui decodes itself, so no image
# format plugin is shipped.

function(veltrane_install_for_windows target)
    install(TARGETS ${target} RUNTIME DESTINATION .)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
    # The native look; without it Qt falls back to its own style.
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)

    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
    if(CMAKE_HOST_WIN32)
        # Built on Windows: the DLLs are where Qt and the compiler keep them.
        get_filename_component(compiler_bin "${CMAKE_CXX_COMPILER}" DIRECTORY)
        set(lookup ${qt_bin} ${compiler_bin})
        if(MSVC)
            set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
            include(InstallRequiredSystemLibraries)
        endif()
    else()
        # CMake looks a DLL up by its name in lower case, which a case-sensitive
        # file system does not find ("qt6core.dll" for Qt6Core.dll): the lookup
        # goes through links of lower-case names to the real files.
        set(lookup ${CMAKE_CURRENT_BINARY_DIR}/dll_lookup)
        file(REMOVE_RECURSE ${lookup})
        file(MAKE_DIRECTORY ${lookup})
        foreach(dir IN ITEMS ${qt_bin} ${VELTRANE_MINGW_RUNTIME_DIRS})
            file(GLOB dlls ${dir}/*.dll)
            foreach(dll IN LISTS dlls)
                get_filename_component(name "${dll}" NAME)
                string(TOLOWER "${name}" lower)
                if(NOT EXISTS ${lookup}/${lower})
                    file(CREATE_LINK ${dll} ${lookup}/${lower} SYMBOLIC)
                endif()
            endforeach()
        endforeach()
    endif()

    install(CODE "
        set(program \"$<TARGET_FILE:${target}>\")
        set(plugins \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>\"
                    \"$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
        set(lookup \"${lookup}\")
        set(strip \"${CMAKE_STRIP}\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/install_windows_dlls.cmake\")")

    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
                   ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
endfunction()
