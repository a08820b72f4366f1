# The Debian package, made by scripts/package-linux: `cpack -G DEB` over the install rules of
# PemikoInstall.cmake, with /usr as the prefix and the Depends worked out by dpkg-shlibdeps.
if(WIN32)
  return()
endif()

set(CPACK_PACKAGE_NAME pemiko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pemiko developers")
set(CPACK_PACKAGE_CONTACT "The Pemiko developers <developers@pemiko.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "record, edit and replay keyboard and mouse input")
set(CPACK_PACKAGE_DESCRIPTION
  "Pemiko records what you do with keyboard and mouse anywhere on the desktop
and keeps it as a plain-text workflow of clicks, typed text, waits, hotkeys,
variables, conditionals and loops. You edit the workflow in a row editor or
as text and replay it as synthetic input. The pemiko-cli command runs,
checks, records and compiles workflows without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pemiko.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
