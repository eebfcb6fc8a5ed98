# CPack settings of the Debian package, veltrane_<version>-<revision>_<arch>.deb.
# scripts/package makes it and scripts/check-package holds it to lintian.
#
# The package is not native to Debian (its revision counts our packagings of
# one release), so its changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELTRANE_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRANE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the window asks for Arial (Liberation Sans has its
# metrics) and opens the result project with xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, xdg-utils")
# The result files are fingerprinted with libcrypto when it is there (loaded
# when first needed), with Qt's slower hash when it is not.
# Qt's own words (message boxes, the file dialog) in the user's language come
# from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libssl3, qt6-translations-l10n")
# Stripped. (CPack 3.25's -dbgsym package is not one that lintian accepts:
# its md5sums name the build machine's paths.)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "wizard that writes the set-up program of a handheld device")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Veltrane writes the source code of a device set-up program: the small
program that runs on a handheld device at the end of an installation,
registers your libraries, moves your files into their device folders and,
for NS Basic programs, puts the runtime in place.
.
Five pages ask for the target platform, the licence text, the libraries
and the files; the wizard then fills a template project with the answers
and opens it. The answers are kept in an answers file, from which the
command veltrane generate writes the same code again without a window,
for build scripts.")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
