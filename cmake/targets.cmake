file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# orvi_precompile(<target> <header>): a target that only holds a precompiled header.
function(orvi_precompile target header)
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Widgets ${ARGN})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${header})
endfunction()
orvi_precompile(orvi_pch pch.h)

# orvi_library(<name> <dependencies>...): the sources of this folder as one static library.
function(orvi_library name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM orvi_pch)
    set_property(GLOBAL APPEND PROPERTY ORVI_LIBRARIES ${name})
endfunction()

# orvi_program(<name> <dependencies>...): this folder as the library <name>_lib, and main/main.cpp as the program.
function(orvi_program name)
    orvi_library(${name}_lib ${ARGN})
    add_executable(${name} main/main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_lib Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM orvi_pch)
    orvi_uses_sound(${name})
endfunction()

# orvi_uses_sound(<target>): the executable plays or decodes sound, so the sound module is built before it and lies
# beside it, where it looks for it; outside the programs' folder as a link to the one there, made once when the build
# is configured, so that executables linked side by side never race to make it.
function(orvi_uses_sound target)
    add_dependencies(${target} orvi-sound)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(folder AND NOT folder STREQUAL "${CMAKE_BINARY_DIR}/bin")
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${CMAKE_BINARY_DIR}/bin/orvi-sound.so ${folder}/orvi-sound.so SYMBOLIC)
    endif()
endfunction()
