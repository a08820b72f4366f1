# The one version number is the one of project(): CMake has it as PROJECT_VERSION (the package
# and the Windows resource take it from there), C++ as PEMIKO_VERSION from pemiko_version.h.
configure_file(${CMAKE_CURRENT_LIST_DIR}/pemiko_version.h.in ${CMAKE_BINARY_DIR}/generated/pemiko_version.h @ONLY)

# For a target: target_link_libraries(... pemiko_version).
add_library(pemiko_version INTERFACE)
target_include_directories(pemiko_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# For single source files of the current folder.
function(pemiko_use_version_header)
  set_property(SOURCE ${ARGN} APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
endfunction()

# The day of this release, for the AppStream data, the man pages and the package changelog.
set(PEMIKO_RELEASE_DATE 2026-12-15)
set(PEMIKO_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")
