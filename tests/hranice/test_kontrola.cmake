# SPDX-License-Identifier: MIT
# Runs the boundary check of every build (cmake/kontrola-hranic.cmake) on
# the fixtures in pripravky/: each forbidden include must fail the check and
# be named with its file, and what a folder may include must pass.
#
#   cmake -DKONTROLA=cmake/kontrola-hranic.cmake -DPRIPRAVKY=tests/hranice/pripravky -P test_kontrola.cmake
cmake_minimum_required(VERSION 3.22)

set(selhani 0)

# ocekavej(<file> <modules> <PROJDE|SELZE> [text the output must contain...])
function(ocekavej soubor moduly vysledek)
    execute_process(
        COMMAND ${CMAKE_COMMAND} "-DSOUBORY=${PRIPRAVKY}/${soubor}" "-DMODULY=${moduly}" -P ${KONTROLA}
        RESULT_VARIABLE kod OUTPUT_VARIABLE vystup ERROR_VARIABLE vystup)
    set(chyba "")
    if(vysledek STREQUAL "PROJDE" AND NOT kod EQUAL 0)
        set(chyba "should pass, failed")
    elseif(vysledek STREQUAL "SELZE" AND kod EQUAL 0)
        set(chyba "should fail, passed")
    endif()
    foreach(text ${ARGN})
        string(FIND "${vystup}" "${text}" kde)
        if(kde EQUAL -1)
            string(APPEND chyba " output lacks \"${text}\"")
        endif()
    endforeach()
    if(chyba)
        message(NOTICE "FAIL ${soubor} with Qt [${moduly}]: ${chyba}\n${vystup}")
        set(selhani 1 PARENT_SCOPE)
    else()
        message(NOTICE "PASS ${soubor} with Qt [${moduly}]")
    endif()
endfunction()

ocekavej(widget_v_logice.cpp "Core" SELZE "widget_v_logice.cpp" "QtWidgets/QWidget" "Qt Widgets")
ocekavej(widget_v_logice.cpp "Core;Gui" SELZE "widget_v_logice.cpp" "Qt Widgets")
ocekavej(widget_v_logice.cpp "Core;Gui;Widgets" PROJDE)
ocekavej(obraz_v_jadru.h "Core" SELZE "obraz_v_jadru.h" "Qt Gui")
ocekavej(obraz_v_jadru.h "Core;Gui" PROJDE)
ocekavej(jen_jadro.cpp "Core" PROJDE)
ocekavej(jen_jadro.cpp "" SELZE "jen_jadro.cpp" "Qt Core")
ocekavej(ze_sousedni_slozky.cpp "Core;Gui;Widgets" SELZE "ze_sousedni_slozky.cpp" "out of its folder")

if(selhani)
    message(FATAL_ERROR "The boundary check let a forbidden include through or stopped an allowed one.")
endif()
