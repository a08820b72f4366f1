# `cmake --install build --prefix DIR` lays Pemiko out as a desktop program on Linux: the programs
# in bin/, pictures, key table and licence in share/pemiko/ (the program finds them from bin/, see
# core/data_folder.h), a desktop entry, icons, AppStream data, man pages and bash completion.
# The Windows build is packaged by scripts of its own.
if(WIN32)
  return()
endif()

set(PEMIKO_APP_ID org.example.pemiko)
set(_sources ${CMAKE_SOURCE_DIR}/packaging/linux)
set(_made ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS pemiko pemiko-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_data_files} DESTINATION ${PEMIKO_INSTALL_RESOURCES_DIR})
install(FILES ${_sources}/${PEMIKO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_sources}/${PEMIKO_APP_ID}.metainfo.xml ${_made}/${PEMIKO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_made}/${PEMIKO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_sources}/pemiko-cli.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME pemiko-cli)
install(FILES ${_sources}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Icons: the drawing, and pictures rendered from it at the sizes desktops ask for most.
set(_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${_sources}/pemiko.svg DESTINATION ${_hicolor}/scalable/apps RENAME ${PEMIKO_APP_ID}.svg)
find_program(PEMIKO_RSVG_CONVERT rsvg-convert)
set(_made_files)
if(PEMIKO_RSVG_CONVERT)
  foreach(size 48 128 256)
    set(_png ${_made}/icons/${size}x${size}/${PEMIKO_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_made}/icons/${size}x${size}
      COMMAND ${PEMIKO_RSVG_CONVERT} -w ${size} -h ${size} -o ${_png} ${_sources}/pemiko.svg
      DEPENDS ${_sources}/pemiko.svg VERBATIM)
    install(FILES ${_png} DESTINATION ${_hicolor}/${size}x${size}/apps)
    list(APPEND _made_files ${_png})
  endforeach()
else()
  message(WARNING "rsvg-convert not found: the installed icons lack their 48, 128 and 256 px pictures. "
    "scripts/install-deps installs it (librsvg2-bin).")
endif()

# Man pages and the changelog, compressed as Debian wants them.
foreach(page pemiko.1 pemiko-cli.1)
  configure_file(${_sources}/${page} ${_made}/${page} @ONLY)
endforeach()
configure_file(${_sources}/changelog ${_made}/changelog @ONLY)
foreach(_name pemiko.1 pemiko-cli.1 changelog)
  add_custom_command(OUTPUT ${_made}/${_name}.gz
    COMMAND gzip -9nkf ${_name}
    WORKING_DIRECTORY ${_made}
    DEPENDS ${_made}/${_name} VERBATIM)
  list(APPEND _made_files ${_made}/${_name}.gz)
endforeach()
install(FILES ${_made}/pemiko.1.gz ${_made}/pemiko-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(pemiko_linux_files ALL DEPENDS ${_made_files})
