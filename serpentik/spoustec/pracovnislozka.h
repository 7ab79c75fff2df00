// SPDX-License-Identifier: MIT
#pragma once
// The game's per-user working folder: the game loads its eight pictures by
// name from its working directory and rewrites "hs.txt" there, so an
// installed copy, whose own folder may be read-only and is shared by every
// user, runs in a folder of the player's own that is filled from the shipped
// files. Plain C++ with no Qt, for the launcher.

#include <filesystem>

namespace spoustec {

// The pictures and the starting hall of fame, as the game opens them.
inline constexpr const char* dodaneSoubory[] = {
    "slunce.bmp",
    "snih.bmp",
    "dest.bmp",
    "oblacno.bmp",
    "sjetenaledu.bmp",
    "sjetenaasfaltu.bmp",
    "kvalitninaasfaltu.bmp",
    "kvalitninagume.bmp",
    "hs.txt",
};

// Makes pracovni (with its parents) and copies every shipped file that is
// missing there from dodana. A file already there is never touched, so the
// hall of fame survives and a deleted picture comes back. A file missing in
// dodana is skipped: the game then reports it itself. False when the folder
// cannot be made or a copy cannot be written.
bool naplnPracovniSlozku(const std::filesystem::path& dodana, const std::filesystem::path& pracovni);

} // namespace spoustec
