# SPDX-License-Identifier: MIT
# The simulator's animation step, whose cost must stay below 1 % of the
# smallest time step (10 ms): below 100 us.
add_executable(bench_klouzadlo ${CMAKE_CURRENT_SOURCE_DIR}/bench_klouzadlo.cpp)
target_link_libraries(bench_klouzadlo PRIVATE klouzadlo_okna benchmark::benchmark)
