# Warnings for our own targets only; third-party headers come in as system includes.
function(korvana_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Woverloaded-virtual)
    if(KORVANA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(KORVANA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(KORVANA_FUZZ)
    # Coverage feedback for libFuzzer from every library a target links; the targets themselves
    # link libFuzzer's main (fuzz/CMakeLists.txt).
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
