# `cmake --install build --prefix /opt/orvi`: the programs with their content and the sound module in lib/orvi, where
# each finds its files beside itself, a command for each in bin, and a desktop entry and icon for each in share.
include(GNUInstallDirs)

set(ORVI_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/orvi)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/ DESTINATION ${ORVI_INSTALL_DIR} USE_SOURCE_PERMISSIONS)

# name;command line;title;comment
set(ORVI_DESKTOP_ENTRIES
    "kielivo|kielivo|Kielivo|Kieliopin työkirja"
    "tarinvo|tarinvo|Tarinvo|Kirjallisuuden työkirja"
    "mettiset|mettiset|Mettiset|Suomen kielen työkirja luokille 1–6"
    "lukumo|lukumo kieli=suomi|Lukumo – kielioppi|Kieliopin oppikirja"
    "lukumo-kirjallisuus|lukumo kieli=suomikir|Lukumo – kirjallisuus|Kirjallisuuden oppikirja")

foreach(program kielivo tarinvo mettiset lukumo)
    install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK ../${ORVI_INSTALL_DIR}/${program}
             \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" SYMBOLIC)")
    install(FILES ${PROJECT_SOURCE_DIR}/content/common/icons/${program}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME orvi-${program}.svg)
endforeach()

foreach(entry ${ORVI_DESKTOP_ENTRIES})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 command)
    list(GET fields 2 title)
    list(GET fields 3 comment)
    string(REGEX REPLACE " .*" "" program "${command}")
    set(file ${CMAKE_BINARY_DIR}/desktop/orvi-${name}.desktop)
    file(WRITE ${file} "[Desktop Entry]\nType=Application\nName=${title}\nComment=${comment}\n"
        "Exec=${command}\nIcon=orvi-${program}\nTerminal=false\nCategories=Education;Languages;\n")
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
