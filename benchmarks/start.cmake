# SPDX-License-Identifier: MIT
# The start benchmark (start.sh): a bare Qt window as the reference and the
# stopwatch that times both programs against it under Xvfb.
add_executable(holeokno ${CMAKE_CURRENT_SOURCE_DIR}/holeokno.cpp)
target_link_libraries(holeokno PRIVATE Qt6::Widgets)

find_package(X11 QUIET)
if(X11_FOUND)
    add_executable(stopky ${CMAKE_CURRENT_SOURCE_DIR}/stopky.cpp)
    target_include_directories(stopky PRIVATE ${X11_INCLUDE_DIR})
    target_link_libraries(stopky PRIVATE ${X11_LIBRARIES})
endif()
