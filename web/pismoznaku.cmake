# SPDX-License-Identifier: MIT
# The fonts the browser build carries (a browser has none of the system's):
# the main font, and the characters of the programs' texts it lacks, cut
# from DejaVu Sans at build time by web/znaky.py. Included by web/ for the
# programs and by tests/web/ for the test that every character has a glyph.

# Debian 12 has Liberation 2 under liberation2/, Debian 13 under liberation/.
find_file(WEB_PISMO LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    DOC "The font file built into the browser build")
if(NOT WEB_PISMO)
    message(FATAL_ERROR "Liberation Sans není nainstalované (balíček fonts-liberation2 nebo fonts-liberation)")
endif()
set(WEB_PISMO_ZNAKU_ZDROJ /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    CACHE FILEPATH "The font the characters the main font lacks are cut from")
# Debian's own Python, which has python3-fonttools.
set(WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that runs fontTools")

# Sets `promenna` to the cut font, made in the calling folder's build tree;
# empty when this Python has no fontTools.
function(web_pismo_znaku promenna)
    execute_process(COMMAND ${WEB_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE bez_fonttools
                    OUTPUT_QUIET ERROR_QUIET)
    if(bez_fonttools)
        set(${promenna} "" PARENT_SCOPE)
        return()
    endif()
    set(vystup ${CMAKE_CURRENT_BINARY_DIR}/DejaVuSans-znaky.ttf)
    set(slozky ${CMAKE_SOURCE_DIR}/serpentik ${CMAKE_SOURCE_DIR}/klouzadlo ${CMAKE_SOURCE_DIR}/platform)
    set(zdroje)
    foreach(slozka ${slozky})
        file(GLOB_RECURSE soubory CONFIGURE_DEPENDS ${slozka}/*.cpp ${slozka}/*.h)
        list(APPEND zdroje ${soubory})
    endforeach()
    add_custom_command(OUTPUT ${vystup}
        COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/web/znaky.py ${WEB_PISMO} ${WEB_PISMO_ZNAKU_ZDROJ} ${vystup} ${slozky}
        DEPENDS ${CMAKE_SOURCE_DIR}/web/znaky.py ${WEB_PISMO} ${WEB_PISMO_ZNAKU_ZDROJ} ${zdroje}
        COMMENT "Písmo znaků, které hlavnímu písmu chybí"
        VERBATIM)
    set(${promenna} ${vystup} PARENT_SCOPE)
endfunction()
