# Cross-compiles Pemiko for 64-bit Windows with Debian's MinGW-w64 (posix threads, so that
# std::thread and std::mutex work). Test programs run through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Keep the host's .pc files out: they describe Linux libraries.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${_triple}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# One self-contained .exe per program: no MinGW runtime DLLs to ship or to find under wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Header-only JSON from the host's Debian package (it contains no host code).
set(PEMIKO_NLOHMANN_JSON_HOST_INCLUDE /usr/include CACHE PATH "Folder holding nlohmann/json.hpp")

find_program(_wine NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT _wine)
  find_program(_wine NAMES wine NO_CMAKE_FIND_ROOT_PATH)
endif()
if(_wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${_wine})
endif()

# The libraries cross-built by scripts/mingw-deps (wxWidgets, libpng, expat, minizip, FreeXL).
# Compiler checks read this file again in the same process: they must set the same environment.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PEMIKO_MINGW_PREFIX)
if(PEMIKO_MINGW_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PEMIKO_MINGW_PREFIX})
  set(ENV{PKG_CONFIG_LIBDIR} ${PEMIKO_MINGW_PREFIX}/lib/pkgconfig:/usr/${_triple}/lib/pkgconfig)
  # Never the host's wx-config, which describes the GTK build.
  set(wxWidgets_CONFIG_EXECUTABLE ${PEMIKO_MINGW_PREFIX}/bin/wx-config CACHE FILEPATH "" FORCE)
endif()
