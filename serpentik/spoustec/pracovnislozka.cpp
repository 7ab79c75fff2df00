// SPDX-License-Identifier: MIT
#include "pracovnislozka.h"

#include <fstream>
#include <system_error>

namespace spoustec {

namespace {

    // Written under a temporary name and renamed, so that an interrupted start
    // never leaves a cut "hs.txt" that would then be kept for good. Written
    // afresh rather than copied with its attributes: the shipped files may be
    // read-only, and the game rewrites its "hs.txt".
    bool zkopiruj(const std::filesystem::path& zdroj, const std::filesystem::path& cil)
    {
        std::ifstream vstup(zdroj, std::ios::binary);
        if (!vstup)
            return false;
        std::filesystem::path docasny = cil;
        docasny += ".novy";
        {
            std::ofstream vystup(docasny, std::ios::binary | std::ios::trunc);
            if (!vystup.is_open())
                return false;
            // An empty source sets failbit on the output; only a bad stream fails.
            vystup << vstup.rdbuf();
            vystup.clear(vystup.rdstate() & ~std::ios::failbit);
            vystup.close();
            if (!vystup)
                return false;
        }
        std::error_code chyba;
        std::filesystem::rename(docasny, cil, chyba);
        return !chyba;
    }

} // namespace

bool naplnPracovniSlozku(const std::filesystem::path& dodana, const std::filesystem::path& pracovni)
{
    std::error_code chyba;
    std::filesystem::create_directories(pracovni, chyba);
    if (chyba || !std::filesystem::is_directory(pracovni, chyba))
        return false;
    for (const char* nazev : dodaneSoubory) {
        const std::filesystem::path zdroj = dodana / nazev;
        const std::filesystem::path cil = pracovni / nazev;
        if (std::filesystem::exists(cil, chyba) || !std::filesystem::exists(zdroj, chyba))
            continue;
        if (!zkopiruj(zdroj, cil))
            return false;
    }
    return true;
}

} // namespace spoustec
