# Install rules and the Debian package: the executables in bin/, the Pascal units in share/zanto/,
# and the desktop entry, file types, icons and AppStream data in their freedesktop places.
include(GNUInstallDirs)

set(ZANTO_APP_ID org.example.zanto)

install(TARGETS zanto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET zanto-cli)
    install(TARGETS zanto-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

list(TRANSFORM ZANTO_PASCAL_UNITS PREPEND ${CMAKE_SOURCE_DIR}/data/ OUTPUT_VARIABLE zanto_units)
install(FILES ${zanto_units} DESTINATION ${CMAKE_INSTALL_DATADIR}/zanto)

install(FILES data/${ZANTO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${ZANTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${ZANTO_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZANTO_APP_ID}.xml)
install(FILES data/icons/zanto.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZANTO_APP_ID}.svg)
foreach(groesse 16 22 24 32 48 64 128 256)
    install(FILES data/icons/hicolor/${groesse}x${groesse}/${ZANTO_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()
# The package's documents; Debian wants the change log and manual pages compressed, without a
# time stamp in the archive.
function(zanto_gepackt quelle ziel)
    execute_process(COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/${quelle}
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/${ziel} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(zanto_doc ${CMAKE_INSTALL_DATADIR}/doc/zanto)
install(FILES data/copyright DESTINATION ${zanto_doc})
zanto_gepackt(data/changelog changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${zanto_doc})
zanto_gepackt(data/zanto.1 zanto.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/zanto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET zanto-cli)
    zanto_gepackt(data/zanto-cli.1 zanto-cli.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/zanto-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# --- Debian package (cpack -G DEB) ---------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zanto)
set(CPACK_PACKAGE_VENDOR "Zanto")
set(CPACK_PACKAGE_CONTACT "Zanto <zanto@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and simulator for finite automata")
set(CPACK_PACKAGE_DESCRIPTION
    "Zanto draws, runs, saves and exports finite automata. States are circles,\n\
transitions are labelled arrows; an input word is fed symbol by symbol while\n\
the program highlights the current state and lists every input and output.\n\
Mealy machines and recognising automata are supported; automata are saved\n\
as .ea files, pictured and exported as Pascal source.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zanto.example.org")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own German texts for the file dialogs and standard buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
