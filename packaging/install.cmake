# Installs like a desktop program (GNU layout) and builds a Debian package
# with `cpack -G DEB` in the build folder.
install(TARGETS sonorijn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The content: question files, glossary, pictures and sounds. The program
# finds it from bin/ and makes it its current folder.
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sonorijn PATTERN .keep EXCLUDE)

set(PAKKET ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${PAKKET}/${SONORIJN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PAKKET}/${SONORIJN_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SONORIJN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SONORIJN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: scalable, and rendered from the same drawing for the fixed sizes.
install(FILES ${PAKKET}/${SONORIJN_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICOON_PNGS)
foreach(maat 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icoon/${maat}/${SONORIJN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icoon/${maat}
    COMMAND ${RSVG_CONVERT} -w ${maat} -h ${maat} -o ${png} ${PAKKET}/${SONORIJN_APP_ID}.svg
    DEPENDS ${PAKKET}/${SONORIJN_APP_ID}.svg VERBATIM)
  list(APPEND ICOON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}x${maat}/apps)
endforeach()
add_custom_target(icoon ALL DEPENDS ${ICOON_PNGS})

set(CPACK_PACKAGE_NAME sonorijn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sonorijn")
set(SONORIJN_MAINTAINER "Sonorijn <info@sonorijn.nl>" CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${SONORIJN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "muziekkennis testen en oefenen voor kinderen van 8 tot 12 jaar")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Sonorijn 3 – Kennistest is een Nederlandstalig muziekprogramma voor kinderen:\n\
een woordenlijst van meer dan 650 muziekwoorden, een leidraad in vijf stappen\n\
om naar muziek te luisteren, en drie reeksen oefeningen: Lezen, Luisteren en\n\
Kijken. Het programma werkt over het hele scherm en bewaart niets.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SONORIJN_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Libraries from the program's own links (dpkg-shlibdeps; libqt6svg6 also
# brings the SVG image plugin); what it opens at run time by name: the sound
# libraries (at the versions that have every function it calls), the
# soundfont, Arial's metric twin and Qt's Dutch texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfluidsynth3 (>= 2.2.0), libsdl2-2.0-0 (>= 2.0.16), libsndfile1 (>= 1.0.20), \
fluid-soundfont-gm, fonts-liberation, qt6-translations-l10n")
# The Wayland platform of Qt, for desktops that run a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
include(CPack)
