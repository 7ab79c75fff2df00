// SPDX-License-Identifier: MIT
// The game's Start-menu entry on Windows. Fills the player's working folder
// %APPDATA%\Serpentik from the pictures and starting hall of fame installed
// in data\ beside this program, then starts serpentik.exe from the same
// folder as this program, in that working folder, and returns at once.

#include "pracovnislozka.h"

#include <filesystem>
#include <string>

#include <windows.h>

#include <shlobj.h>

namespace {

constexpr const wchar_t* titulek = L"Serpentik";

std::filesystem::path slozkaProgramu()
{
    std::wstring cesta(32768, L'\0');
    const DWORD delka = GetModuleFileNameW(nullptr, cesta.data(), static_cast<DWORD>(cesta.size()));
    cesta.resize(delka);
    return std::filesystem::path(cesta).parent_path();
}

// The roaming application data folder, empty when the system has none.
std::filesystem::path slozkaDatUzivatele()
{
    PWSTR cesta = nullptr;
    std::filesystem::path vysledek;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &cesta)))
        vysledek = cesta;
    CoTaskMemFree(cesta);
    return vysledek;
}

int chyba(const std::wstring& text)
{
    MessageBoxW(nullptr, text.c_str(), titulek, MB_OK | MB_ICONERROR);
    return 1;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::filesystem::path program = slozkaProgramu();
    const std::filesystem::path data = slozkaDatUzivatele();
    if (data.empty())
        return chyba(L"Nelze zjistit složku s daty uživatele.");
    const std::filesystem::path pracovni = data / L"Serpentik";
    if (!spoustec::naplnPracovniSlozku(program / L"data", pracovni))
        return chyba(L"Nelze připravit pracovní složku „" + pracovni.wstring() + L"“.");

    const std::filesystem::path hra = program / L"serpentik.exe";
    std::wstring prikaz = L"\"" + hra.wstring() + L"\"";
    STARTUPINFOW start {};
    start.cb = sizeof start;
    PROCESS_INFORMATION proces {};
    if (!CreateProcessW(hra.c_str(), prikaz.data(), nullptr, nullptr, FALSE, 0, nullptr, pracovni.c_str(),
            &start, &proces))
        return chyba(L"Nelze spustit hru „" + hra.wstring() + L"“.");
    CloseHandle(proces.hThread);
    CloseHandle(proces.hProcess);
    return 0;
}
