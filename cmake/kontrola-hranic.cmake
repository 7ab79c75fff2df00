# SPDX-License-Identifier: MIT
# Checks the includes of one folder's files against the Qt modules its
# library links (cmake/hranice.cmake runs this at every build):
#   - <QtModule/...> or <QtModule> of a module not among MODULY fails;
#   - a quoted include that climbs out of the folder ("../...") fails, since
#     the headers of the other rooms come only through the include folders
#     of the libraries linked.
# Every finding names the file and the line.
#
#   cmake -DZADANI=folder.cmake [-DRAZITKO=stamp] -P cmake/kontrola-hranic.cmake
#   cmake "-DSOUBORY=a.cpp;b.h" "-DMODULY=Core;Gui" -P cmake/kontrola-hranic.cmake
# ZADANI is a file that sets SOUBORY and MODULY.
cmake_minimum_required(VERSION 3.22)

if(DEFINED ZADANI)
    include(${ZADANI})
endif()

# Qt's modules by the names of their include folders; <QtGlobal>, <QtMath>
# and the like are headers of Qt Core, not modules.
set(moduly_qt Core Gui Widgets Test Network DBus Sql Xml Concurrent PrintSupport OpenGL OpenGLWidgets
    Svg SvgWidgets Qml Quick QuickWidgets Multimedia MultimediaWidgets WebSockets Core5Compat StateMachine)

set(nalezy "")
foreach(soubor ${SOUBORY})
    file(STRINGS ${soubor} radky REGEX "^[ \t]*#[ \t]*include")
    foreach(radek ${radky})
        if(radek MATCHES "<Qt([A-Za-z0-9]+)(/|>)")
            set(modul ${CMAKE_MATCH_1})
            if(CMAKE_MATCH_2 STREQUAL ">" AND NOT modul IN_LIST moduly_qt)
                continue()
            endif()
            if(NOT modul IN_LIST MODULY)
                if(MODULY)
                    string(REPLACE ";" ", " smi "${MODULY}")
                else()
                    set(smi "none")
                endif()
                list(APPEND nalezy "${soubor}: ${radek}: Qt ${modul} is above what its library links (Qt: ${smi})")
            endif()
        elseif(radek MATCHES "\"\\.\\./")
            list(APPEND nalezy "${soubor}: ${radek}: reaches out of its folder; link the library of that header instead")
        endif()
    endforeach()
endforeach()

if(nalezy)
    foreach(nalez ${nalezy})
        message(NOTICE "${nalez}")
    endforeach()
    message(FATAL_ERROR "Includes across the boundaries of the libraries (see above).")
endif()
if(DEFINED RAZITKO)
    file(TOUCH ${RAZITKO})
endif()
