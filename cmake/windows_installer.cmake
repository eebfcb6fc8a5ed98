# CPack settings of the Windows packages: veltrane-<version>-win64.zip and
# veltrane-<version>-win64-setup.exe, made by NSIS from our own script
# (packaging/windows/NSIS.template.in).
set(program_files_x86 "ProgramFiles(x86)")
find_program(VELTRANE_MAKENSIS makensis
             PATHS "$ENV{ProgramFiles}/NSIS" "$ENV{${program_files_x86}}/NSIS")
if(VELTRANE_MAKENSIS)
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_NSIS_EXECUTABLE ${VELTRANE_MAKENSIS})
else()
    message(STATUS "NSIS was not found: the package target makes the zip alone")
    set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Veltrane)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Veltrane)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_COMPRESSOR lzma)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/veltrane.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/veltrane.ico)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows_cpack_options.cmake)
