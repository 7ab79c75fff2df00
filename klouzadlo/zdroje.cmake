# SPDX-License-Identifier: MIT
# The simulator's window icon, built into the program: ":/obrazky/ikona-48.png"
# and ":/obrazky/ikona-256.png". Drawn by tools/obrazky (generuj_obrazky).
qt_add_resources(klouzadlo_okna "obrazky"
    PREFIX "/"
    BASE ${CMAKE_CURRENT_SOURCE_DIR}
    FILES
        obrazky/ikona-48.png
        obrazky/ikona-256.png
)
