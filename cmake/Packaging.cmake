# What `cmake --install` puts where, and the Debian package CPack makes of it.
#
#   bin/palavrine, bin/palavrine-cli
#   share/palavrine/                     templates, stylesheet, help (the programs look for them in
#                                        ../share/palavrine beside bin/, or in bin/resources in the build tree)
#   share/applications/                  desktop entry, opening a .trm file with `palavrine %f`
#   share/metainfo/                      AppStream description
#   share/mime/packages/                 the .trm file type
#   share/icons/hicolor/                 the icon, scalable and in PNG sizes
include(GNUInstallDirs)

set(PALAVRINE_APP_ID org.palavrine.Palavrine)
set(PALAVRINE_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(PALAVRINE_ICON_SIZES 16 32 48 64 128 256)
set(PALAVRINE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/palavrine)

install(TARGETS palavrine-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET palavrine)
  install(TARGETS palavrine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The resources as the build tree holds them beside the programs, the packed slide template among them.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/resources/ DESTINATION ${PALAVRINE_DATA_DIR})

configure_file(${PALAVRINE_DESKTOP_DIR}/${PALAVRINE_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${PALAVRINE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${PALAVRINE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PALAVRINE_DESKTOP_DIR}/${PALAVRINE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PALAVRINE_DESKTOP_DIR}/${PALAVRINE_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME palavrine.xml)
install(FILES ${PALAVRINE_DESKTOP_DIR}/palavrine.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PALAVRINE_APP_ID}.svg)
# The tournament file shows the program's mark too.
install(FILES ${PALAVRINE_DESKTOP_DIR}/palavrine.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
  RENAME application-x-palavrine-tournament.svg)
foreach(size IN LISTS PALAVRINE_ICON_SIZES)
  install(FILES ${PALAVRINE_DESKTOP_DIR}/icons/palavrine-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PALAVRINE_APP_ID}.png)
endforeach()

# A .deb for Debian 12 whose dependencies are the distribution's own packages: dpkg-shlibdeps finds
# those of the libraries the programs link (Qt's X11 platform plugin comes with libqt6gui6). Opening
# folders and pages takes xdg-open; a Wayland session is served natively with qt6-wayland, through
# XWayland without it. The desktop, MIME and icon caches are refreshed by the triggers of the packages
# that own them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME palavrine)
set(CPACK_PACKAGE_VENDOR "Palavrine")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tab room of a British Parliamentary debating tournament")
set(CPACK_PACKAGE_DESCRIPTION "Registers teams, adjudicators and venues; draws every round and allocates \
the adjudicator panels; takes results; keeps the team and speaker tabs and the break estimate; and \
publishes HTML pages, RTF ballots and round slides. A desktop program and a command line for scripts.")
set(CPACK_PACKAGE_CONTACT "Palavrine developers <palavrine@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
if(TARGET palavrine)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
endif()
include(CPack)
