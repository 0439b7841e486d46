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

# orvi_exercise_window(<library> <type> <window> <header> <programs>...): the window <window> of this folder's
# library, declared in <header> (from src), shows the exercises of the type that the table of types names <type>.
# Each program named links the library and registers the window when it starts; its build refuses a type that the
# table does not give it. The tests' `solveExercise` plays the window with its player (tests/CMakeLists.txt).
function(orvi_exercise_window library type window header)
    set_property(GLOBAL APPEND PROPERTY ORVI_WINDOWS "${header}|${window}")
    foreach(program ${ARGN})
        set_property(GLOBAL APPEND PROPERTY ORVI_WINDOWS_${program} "${header}|${window}|${type}")
        set_property(GLOBAL APPEND PROPERTY ORVI_WINDOW_LIBRARIES_${program} ${library})
    endforeach()
endfunction()

# orvi_exercise_step(<function> SOURCES <sources>... TYPES <types>...): the content compiler compiles the exercises of
# the types that the table of types names <types> with `void <function>(Course&)`, defined in these sources of this
# folder, for every program whose column of the table has one of them.
function(orvi_exercise_step function)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;TYPES")
    list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM arg_TYPES PREPEND "\"")
    list(TRANSFORM arg_TYPES APPEND "\"")
    list(JOIN arg_TYPES ", " types)
    set_property(GLOBAL APPEND PROPERTY ORVI_EXERCISE_STEPS "${function}|${types}")
    set_property(GLOBAL APPEND PROPERTY ORVI_EXERCISE_STEP_SOURCES ${arg_SOURCES})
endfunction()

# orvi_format_entries(<variable> <template> <entries>...): the template once for each entry, "<1>|<2>|…", with @1@,
# @2@, … replaced by the entry's parts; for the files that the build makes from the types' declarations.
function(orvi_format_entries variable template)
    set(text "")
    foreach(entry ${ARGN})
        string(REPLACE "|" ";" parts "${entry}")
        set(line "${template}")
        set(index 1)
        foreach(part ${parts})
            string(REPLACE "@${index}@" "${part}" line "${line}")
            math(EXPR index "${index} + 1")
        endforeach()
        string(APPEND text "${line}")
    endforeach()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The registrations of the windows that the types' folders declare for the program, made once every folder has been
# read: `Tyyppien_ikkunat::<Program>` (src/framework/exercise/type_windows.h).
function(orvi_program_windows name)
    string(SUBSTRING ${name} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${name} 1 -1 rest)
    set(program ${first}${rest})
    get_property(windows GLOBAL PROPERTY ORVI_WINDOWS_${name})
    get_property(libraries GLOBAL PROPERTY ORVI_WINDOW_LIBRARIES_${name})
    orvi_format_entries(includes "#include \"@1@\"\n" ${windows})
    orvi_format_entries(checks "static_assert(Tyyppinumero(\"@3@\", Ohjelma::${program}) > 0,
              \"the table of types gives ${program} no type \\\"@3@\\\"\");\n" ${windows})
    orvi_format_entries(calls "    Rekisteröi_harjoitus<@2@>(ympäristö, \"@3@\");\n" ${windows})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/${name}_windows.cpp @ONLY CONTENT
"// Made by the build from the exercise types' folders (orvi_exercise_window in cmake/targets.cmake).
#include \"framework/exercise/type_windows.h\"
${includes}
namespace orvi {

${checks}
void Tyyppien_ikkunat::${program}([[maybe_unused]] Harjoitusympäristö& ympäristö)
{
${calls}}

} // namespace orvi
")
    target_sources(${name}_lib PRIVATE ${CMAKE_BINARY_DIR}/generated/${name}_windows.cpp)
    if(libraries)
        list(REMOVE_DUPLICATES libraries)
        target_link_libraries(${name}_lib PUBLIC ${libraries})
    endif()
endfunction()

# orvi_program(<name> <dependencies>...): this folder as the library <name>_lib, and main/main.cpp as the program.
# The library also holds the registrations of the types' windows that name the program.
function(orvi_program name)
    orvi_library(${name}_lib ${ARGN})
    # A deferred call reads its arguments when it runs, so the name is written into it now.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL orvi_program_windows [[${name}]])")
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
