# SPDX-License-Identifier: GPL-3.0-or-later
# Installs like a desktop program (GNU layout) and builds two Debian packages
# with `cpack -G DEB` in the build folder: sonorijn (the program, its menu
# entry, metadata, icons, manual pages and documents) and sonorijn-data (the
# content, the same on every architecture).
install(TARGETS sonorijn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programma)
# The compilers' version strings are of no use in the installed program (as
# Debian's own packaging tools leave them out too).
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sonorijn\" COMMAND_ERROR_IS_FATAL ANY)"
  COMPONENT programma)
# The content: question files, glossary, pictures and sounds. The program
# finds it from bin/ and makes it its current folder. Its README is for
# developers and stays in the source.
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sonorijn COMPONENT inhoud
  PATTERN .keep EXCLUDE PATTERN README.md EXCLUDE)

set(PAKKET ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${PAKKET}/${SONORIJN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT programma)
configure_file(${PAKKET}/${SONORIJN_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SONORIJN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SONORIJN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  COMPONENT programma)

# The icon: scalable, and rendered from the same drawing for the fixed sizes.
install(FILES ${PAKKET}/${SONORIJN_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  COMPONENT programma)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICOON_PNGS)
foreach(maat 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icoon/${maat}/${SONORIJN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icoon/${maat}
    COMMAND ${RSVG_CONVERT} -w ${maat} -h ${maat} -o ${png} ${PAKKET}/${SONORIJN_APP_ID}.svg
    DEPENDS ${PAKKET}/${SONORIJN_APP_ID}.svg VERBATIM)
  list(APPEND ICOON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}x${maat}/apps COMPONENT programma)
endforeach()
add_custom_target(icoon ALL DEPENDS ${ICOON_PNGS})

# Manual pages: Dutch, and English where man looks without a language.
# Compressed as Debian wants them, without a name or time stamp (gzip -n).
find_program(GZIP gzip REQUIRED)
set(DOCS ${CMAKE_BINARY_DIR}/docs)
function(sonorijn_gzip bron doel)
  get_filename_component(map ${doel} DIRECTORY)
  add_custom_command(OUTPUT ${doel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${map}
    COMMAND ${GZIP} -9n -c ${bron} > ${doel}
    DEPENDS ${bron} VERBATIM)
endfunction()
sonorijn_gzip(${CMAKE_SOURCE_DIR}/docs/sonorijn.6 ${DOCS}/nl/sonorijn.6.gz)
sonorijn_gzip(${CMAKE_SOURCE_DIR}/docs/sonorijn.en.6 ${DOCS}/en/sonorijn.6.gz)
install(FILES ${DOCS}/nl/sonorijn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/nl/man6 COMPONENT programma)
install(FILES ${DOCS}/en/sonorijn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT programma)

# Each package's documents: the machine-readable copyright file (with the
# full text of the content's licence, which Debian does not ship), and the
# changelog, which is Debian's format so that it serves as the native
# package's changelog as it is.
configure_file(${PAKKET}/copyright.in ${DOCS}/copyright.kop @ONLY)
add_custom_command(OUTPUT ${DOCS}/copyright
  COMMAND sh -c "cat \"$0\"; echo 'License: CC-BY-SA-4.0'; sed -e 's/^[[:space:]]*$/./' -e 's/^/ /' \"$1\""
    ${DOCS}/copyright.kop ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt > ${DOCS}/copyright
  DEPENDS ${DOCS}/copyright.kop ${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt VERBATIM)
sonorijn_gzip(${CMAKE_SOURCE_DIR}/CHANGELOG ${DOCS}/changelog.gz)
add_custom_target(documenten ALL DEPENDS ${DOCS}/nl/sonorijn.6.gz ${DOCS}/en/sonorijn.6.gz ${DOCS}/copyright
  ${DOCS}/changelog.gz)
foreach(comp programma inhoud)
  set(pakket sonorijn)
  if(comp STREQUAL inhoud)
    set(pakket sonorijn-data)
  endif()
  install(FILES ${DOCS}/copyright ${DOCS}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${pakket}
    COMPONENT ${comp})
endforeach()
install(FILES ${PAKKET}/LEESMIJ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sonorijn COMPONENT programma)

set(CPACK_PACKAGE_NAME sonorijn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sonorijn")
set(SONORIJN_MAINTAINER "Sonorijn <info@sonorijn.nl>" CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${SONORIJN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SONORIJN_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Directories as Debian has them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

# One package per component.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programma inhoud)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_PROGRAMMA_PACKAGE_NAME sonorijn)
set(CPACK_COMPONENT_PROGRAMMA_DESCRIPTION "muziekkennis testen en oefenen voor kinderen van 8 tot 12 jaar
Sonorijn 3 – Kennistest is een Nederlandstalig muziekprogramma voor kinderen:
een woordenlijst van meer dan 650 muziekwoorden, een leidraad in vijf stappen
om naar muziek te luisteren, en drie reeksen oefeningen: Lezen, Luisteren en
Kijken. Het programma werkt over het hele scherm en bewaart niets.")
# Libraries from the links of the program and its modules (dpkg-shlibdeps:
# Qt, and the sound and speech libraries; libqt6svg6 also brings the SVG image
# plugin); what it opens at run time by name: the soundfont, Arial's metric
# twin and Qt's Dutch texts; and its content, of exactly this version.
set(CPACK_DEBIAN_PROGRAMMA_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMMA_PACKAGE_DEPENDS "sonorijn-data (= ${PROJECT_VERSION}), \
fluid-soundfont-gm, fonts-liberation, qt6-translations-l10n")
# The Wayland platform of Qt, for desktops that run a Wayland session.
set(CPACK_DEBIAN_PROGRAMMA_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_DEBIAN_INHOUD_PACKAGE_NAME sonorijn-data)
set(CPACK_DEBIAN_INHOUD_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_INHOUD_DESCRIPTION "vragen, woordenlijst, plaatjes en geluiden van Sonorijn 3
De inhoud van Sonorijn 3 – Kennistest: de vragenbestanden van de oefeningen,
de woordenlijst van meer dan 650 muziekwoorden, de tekeningen van
instrumenten, vlaggen en noten, en de muziek: achtergrondmuziekjes,
instrumentfragmenten en volksliederen. Leerkrachten kunnen een kopie ervan
aanpassen en met sonorijn --controleer nakijken.")
include(CPack)
