# The content files the build checks and packs (tools/pack); the app and korvana-build read the
# packed records at start (":/packed/items.bin"), the JSON stays beside them for the tools.
set(KORVANA_PACKED_CONTENT items jewels heroes familiars talents academy troops speedups)

# korvana_add_assets(TARGET)
# Compiles everything under assets/ into TARGET as Qt resources: "Text/words_10" is
# ":/Text/words_10.txt", and the packed content under ":/packed". The app and the command-line
# tools each take them, so a tool needs no widget library to read the content and texts.
function(korvana_add_assets target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
         ${PROJECT_SOURCE_DIR}/assets/*.txt ${PROJECT_SOURCE_DIR}/assets/*.json
         ${PROJECT_SOURCE_DIR}/assets/*.svg ${PROJECT_SOURCE_DIR}/assets/*.qss)
    set(paths "")
    foreach(file ${files})
        list(APPEND paths ${PROJECT_SOURCE_DIR}/assets/${file})
    endforeach()
    qt_add_resources(${target} "${target}_assets" PREFIX "/" BASE ${PROJECT_SOURCE_DIR}/assets
                     FILES ${paths})
    set(packed "")
    foreach(name ${KORVANA_PACKED_CONTENT})
        list(APPEND packed ${CMAKE_BINARY_DIR}/packed/${name}.bin)
    endforeach()
    set_source_files_properties(${packed} PROPERTIES GENERATED TRUE)
    # Stored as they are: read at every start, they are not worth unpacking.
    qt_add_resources(${target} "${target}_packed" PREFIX "/packed" BASE ${CMAKE_BINARY_DIR}/packed
                     FILES ${packed} OPTIONS --no-compress)
    add_dependencies(${target} korvana_packed_content)
endfunction()
