# korvana_layer(NAME SOURCES a.cpp b.cpp LINKS lib1 lib2)
# One layer of the app as a static library: warnings on, the source tree as its include root, and
# only the layers below it linked (LINKS), publicly, so the layers above see them too.
function(korvana_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    korvana_warnings(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()
