find_package(Threads REQUIRED)

# PEMIKO_PLATFORM_BACKEND picks src/platform/<backend>/; PEMIKO_OS picks the per-OS files of
# core (src/core/os/<os>/: SHA-256, the system code page) and of the tests.
if(WIN32)
  if(MINGW)
    # Fully static programs: the import library of a DLL would make them need the DLL.
    set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
  endif()
  set(PEMIKO_PLATFORM_BACKEND win32)
  set(PEMIKO_OS windows)
  # Windows headers without their min/max macros and rarely used parts; Windows 10 API level.
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
  find_package(PkgConfig REQUIRED)
  # SHA-256 comes from bcrypt.dll and HTTP from WinHTTP: no OpenSSL or curl.
  find_package(nlohmann_json 3 QUIET)
  if(NOT nlohmann_json_FOUND)
    # A cross build takes the header-only library from the host through a folder of its own,
    # so that no other host header lands on the include path.
    set(_json_shim ${CMAKE_BINARY_DIR}/host_headers)
    if(NOT EXISTS ${PEMIKO_NLOHMANN_JSON_HOST_INCLUDE}/nlohmann/json.hpp)
      message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev or set PEMIKO_NLOHMANN_JSON_HOST_INCLUDE")
    endif()
    file(MAKE_DIRECTORY ${_json_shim})
    file(CREATE_LINK ${PEMIKO_NLOHMANN_JSON_HOST_INCLUDE}/nlohmann ${_json_shim}/nlohmann SYMBOLIC)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${_json_shim})
  endif()
else()
  set(PEMIKO_PLATFORM_BACKEND x11)
  set(PEMIKO_OS posix)
  find_package(PkgConfig REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
  find_package(CURL REQUIRED)
  pkg_check_modules(X11DEPS REQUIRED IMPORTED_TARGET x11 xtst xrandr xi xkbcommon xcb xcb-record)
endif()

# Workbook readers: .xlsx through zlib's minizip and expat, .xls through FreeXL, on every system
# (the Windows build takes them from scripts/mingw-deps).
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)

if(PEMIKO_TESTS)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND AND CMAKE_CROSSCOMPILING AND EXISTS /usr/src/googletest/CMakeLists.txt)
    # No GoogleTest for the target: build it from the sources Debian ships.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(_lib gtest gtest_main gmock gmock_main)
      if(NOT TARGET GTest::${_lib})
        add_library(GTest::${_lib} ALIAS ${_lib})
      endif()
    endforeach()
  elseif(NOT GTest_FOUND)
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()
if(PEMIKO_BENCH)
  find_package(benchmark REQUIRED)
endif()
if(PEMIKO_GUI)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base adv)
  # The windowed subsystem is the GUI program's own choice (src/CMakeLists.txt); the GUI test
  # program stays a console program that prints its results.
  list(REMOVE_ITEM wxWidgets_LIBRARIES -mwindows -Wl,--subsystem,windows)
  # Kept on its own target so that nothing outside the GUI sees wx flags.
  add_library(pemiko_wx INTERFACE)
  target_include_directories(pemiko_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(pemiko_wx INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(pemiko_wx INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${wxWidgets_CXX_FLAGS}>")
  target_link_libraries(pemiko_wx INTERFACE ${wxWidgets_LIBRARIES})
endif()

# Adds every .cpp of a folder (non-recursive) to a target, so that new files need no CMake edit.
function(pemiko_glob_sources target dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _srcs)
    # A layer whose folder is still empty builds as an empty library.
    set(_srcs ${CMAKE_BINARY_DIR}/empty_translation_unit.cpp)
    if(NOT EXISTS ${_srcs})
      file(WRITE ${_srcs} "")
    endif()
  endif()
  target_sources(${target} PRIVATE ${_srcs})
endfunction()
