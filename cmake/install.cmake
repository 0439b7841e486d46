# `cmake --install build --prefix /opt/orvi`: the programs with their content and the sound module in lib/orvi, where
# each finds its files beside itself, a command for each in bin, and a desktop entry and icon for each in share.
include(GNUInstallDirs)

set(ORVI_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/orvi)
set(ORVI_PROGRAMS kielivo tarinvo mettiset lukumo)
# Only the programs of the folder: a test's helper that the build puts beside them, such as orvi-class-pupil, stays
# out. Their content and the sound module are the files with a type, which no executable of the build has.
foreach(program ${ORVI_PROGRAMS})
    install(PROGRAMS $<TARGET_FILE:${program}> DESTINATION ${ORVI_INSTALL_DIR})
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/ DESTINATION ${ORVI_INSTALL_DIR} USE_SOURCE_PERMISSIONS
    FILES_MATCHING PATTERN "*.*" PATTERN OrviVR.ini EXCLUDE PATTERN OrviLM.ini EXCLUDE PATTERN Extra.ini EXCLUDE)

# The settings files are the school's: an install puts the shipped ones in place only where there are none, so an
# update keeps the class folders that a school named there. The manifest names them either way, so that removing what
# it lists takes away the whole install.
foreach(ini OrviVR.ini OrviLM.ini Extra.ini)
    install(CODE "set(orvi_ini \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ORVI_INSTALL_DIR}/${ini}\")
        if(EXISTS \"\${orvi_ini}\" OR IS_SYMLINK \"\${orvi_ini}\")
            message(STATUS \"Kept: \${orvi_ini}\")
            list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${orvi_ini}\")
        else()
            file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${ORVI_INSTALL_DIR}\" TYPE FILE
                 FILES \"${CMAKE_BINARY_DIR}/bin/${ini}\")
        endif()")
endforeach()

# name;command line;title;comment
set(ORVI_DESKTOP_ENTRIES
    "kielivo|kielivo|Kielivo|Kieliopin työkirja"
    "tarinvo|tarinvo|Tarinvo|Kirjallisuuden työkirja"
    "mettiset|mettiset|Mettiset|Suomen kielen työkirja luokille 1–6"
    "lukumo|lukumo kieli=suomi|Lukumo – kielioppi|Kieliopin oppikirja"
    "lukumo-kirjallisuus|lukumo kieli=suomikir|Lukumo – kirjallisuus|Kirjallisuuden oppikirja")

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/commands)
foreach(program ${ORVI_PROGRAMS})
    # The command is a link made here and installed as a link, so that the manifest lists it.
    file(CREATE_LINK ../${ORVI_INSTALL_DIR}/${program} ${CMAKE_BINARY_DIR}/commands/${program} SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/commands/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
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
