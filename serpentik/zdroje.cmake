# SPDX-License-Identifier: MIT
# Pictures built into the game: the title picture, the menu flag, the window
# icon, the authors' logo and the eight weather and tyre pictures that the help
# window shows as its legend (the race itself loads its copies of those eight
# from the working directory). Paths: ":/obrazky/titulek.png", ":/data/snih.bmp".
# The pictures are drawn by tools/obrazky (generuj_obrazky).
qt_add_resources(serpentik_okna "obrazky"
    PREFIX "/"
    BASE ${CMAKE_CURRENT_SOURCE_DIR}
    FILES
        obrazky/titulek.png
        obrazky/vlajka.png
        obrazky/ikona-48.png
        obrazky/ikona-256.png
        obrazky/logo.png
        data/slunce.bmp
        data/snih.bmp
        data/dest.bmp
        data/oblacno.bmp
        data/sjetenaledu.bmp
        data/sjetenaasfaltu.bmp
        data/kvalitninaasfaltu.bmp
        data/kvalitninagume.bmp
)
