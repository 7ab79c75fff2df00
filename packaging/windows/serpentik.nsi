; SPDX-License-Identifier: MIT
; Installer of Serpentik and Klouzadlo for 64-bit Windows, in Czech.
; Installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Serpentik; the game's Start-menu entry starts the
; launcher, which runs the game in %APPDATA%\Serpentik. The uninstaller
; removes what was installed and leaves the players' folder alone.
;
;   makensis -INPUTCHARSET UTF8 -DZDROJ=<packed folder> -DSPOUSTEC=<launcher.exe>
;            -DVERZE=<x.y.z> -DVYSTUP=<setup.exe> serpentik.nsi
; ZDROJ is the folder of the portable zip: programs, DLLs, platforms\,
; pictures, "hs.txt" and licence\.

; A 64-bit installer: the programs are 64-bit only, and it runs under a
; Wine without 32-bit support.
Target amd64-unicode
!include "MUI2.nsh"

!macro vyzadovat JMENO
  !ifndef ${JMENO}
    !error "Define ${JMENO} (see the head of this file)."
  !endif
!macroend
!insertmacro vyzadovat ZDROJ
!insertmacro vyzadovat SPOUSTEC
!insertmacro vyzadovat VERZE
!insertmacro vyzadovat VYSTUP

!define NAZEV "Serpentik a Klouzadlo"
!define ODINSTALACE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Serpentik"

Name "${NAZEV}"
OutFile "${VYSTUP}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Serpentik"
InstallDirRegKey HKCU "${ODINSTALACE}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${NAZEV} ${VERZE}"

VIProductVersion "${VERZE}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAZEV}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalace programů Serpentik a Klouzadlo"
VIAddVersionKey /LANG=0 "FileVersion" "${VERZE}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERZE}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 Tým Serpentik, licence MIT"

!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Průvodce nainstaluje dva programy pro výuku fyziky:$\r$\n$\r$\n\
  Serpentik – hra o průjezdu klopenými zatáčkami,$\r$\n\
  Klouzadlo – těleso na nakloněné rovině.$\r$\n$\r$\n\
  Instalace nepotřebuje práva správce a platí jen pro přihlášeného uživatele."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${ZDROJ}\licence\serpentik.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\serpentik-spustit.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Spustit Serpentik"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

Section "Programy"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${ZDROJ}\serpentik.exe"
  File "${ZDROJ}\klouzadlo.exe"
  File "${SPOUSTEC}"
  File "${ZDROJ}\*.dll"
  SetOutPath "$INSTDIR\platforms"
  File "${ZDROJ}\platforms\*.dll"
  ; The launcher copies these into each player's working folder.
  SetOutPath "$INSTDIR\data"
  File "${ZDROJ}\*.bmp"
  File "${ZDROJ}\hs.txt"
  SetOutPath "$INSTDIR\licence"
  File "${ZDROJ}\licence\*.*"

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Odinstalovat.exe"

  CreateDirectory "$SMPROGRAMS\Serpentik"
  CreateShortcut "$SMPROGRAMS\Serpentik\Serpentik.lnk" "$INSTDIR\serpentik-spustit.exe" "" \
    "$INSTDIR\serpentik.exe" 0 SW_SHOWNORMAL "" "Hra o průjezdu klopenými zatáčkami"
  CreateShortcut "$SMPROGRAMS\Serpentik\Klouzadlo.lnk" "$INSTDIR\klouzadlo.exe" "" \
    "$INSTDIR\klouzadlo.exe" 0 SW_SHOWNORMAL "" "Těleso na nakloněné rovině"
  CreateShortcut "$SMPROGRAMS\Serpentik\Odinstalovat.lnk" "$INSTDIR\Odinstalovat.exe"

  ; The entry of "Programs and Features" / "Apps".
  WriteRegStr HKCU "${ODINSTALACE}" "DisplayName" "${NAZEV}"
  WriteRegStr HKCU "${ODINSTALACE}" "DisplayVersion" "${VERZE}"
  WriteRegStr HKCU "${ODINSTALACE}" "DisplayIcon" "$INSTDIR\serpentik.exe"
  WriteRegStr HKCU "${ODINSTALACE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${ODINSTALACE}" "UninstallString" '"$INSTDIR\Odinstalovat.exe"'
  WriteRegStr HKCU "${ODINSTALACE}" "QuietUninstallString" '"$INSTDIR\Odinstalovat.exe" /S'
  WriteRegDWORD HKCU "${ODINSTALACE}" "NoModify" 1
  WriteRegDWORD HKCU "${ODINSTALACE}" "NoRepair" 1
SectionEnd

; Removes only what the installer put there: the folder may hold other
; files, and the players' %APPDATA%\Serpentik is theirs.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Serpentik\Serpentik.lnk"
  Delete "$SMPROGRAMS\Serpentik\Klouzadlo.lnk"
  Delete "$SMPROGRAMS\Serpentik\Odinstalovat.lnk"
  RMDir "$SMPROGRAMS\Serpentik"

  Delete "$INSTDIR\serpentik.exe"
  Delete "$INSTDIR\klouzadlo.exe"
  Delete "$INSTDIR\serpentik-spustit.exe"
  Delete "$INSTDIR\*.dll"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\data"
  RMDir /r "$INSTDIR\licence"
  Delete "$INSTDIR\Odinstalovat.exe"
  RMDir "$INSTDIR"

  DeleteRegKey HKCU "${ODINSTALACE}"
SectionEnd
