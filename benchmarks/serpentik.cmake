# SPDX-License-Identifier: MIT
# The results board of 15 players, filled and shown after every curve: it
# must take less than one frame (16 ms), so the board never stutters.
add_executable(bench_serpentik ${CMAKE_CURRENT_SOURCE_DIR}/bench_serpentik.cpp)
target_link_libraries(bench_serpentik PRIVATE serpentik_okna benchmark::benchmark)
