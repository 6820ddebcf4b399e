# korvana_add_assets(TARGET)
# Compiles everything under assets/ into TARGET as Qt resources: "Text/words_10" is
# ":/Text/words_10.txt". The app and the command-line tools each take them, so a tool needs no
# widget library to read the content and texts.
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
endfunction()
