; The setup for Windows: LEMO into Program Files\LEMO, a Start-menu entry, .lemo files opening
; with LEMO, and an uninstaller in the system's list of apps. /S installs silently.
; makensis -DVERSION=… -DSOURCE=<portable folder> -DOUTFILE=… -DICON=… lemo.nsi
; A 64-bit setup: Windows is 64-bit anyway, and a Wine prefix without 32-bit support runs it.
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"

Name "LEMO ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\LEMO"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "LEMO ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LEMO"
!define FILE_TYPE "LEMO.Vertrag"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "LEMO"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "LEMO-Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"

Function .onInit
  SetRegView 64
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "LEMO braucht ein 64-Bit-Windows."
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "LEMO"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  ; A copy in Program Files is updated by a new setup, not by the program itself.
  FileOpen $0 "$INSTDIR\setup-installation.txt" w
  FileWrite $0 "LEMO wurde mit dem Setup installiert.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"

  CreateDirectory "$SMPROGRAMS\LEMO"
  CreateShortcut "$SMPROGRAMS\LEMO\LEMO.lnk" "$INSTDIR\lemo.exe" "" "$INSTDIR\lemo.exe" 0
  CreateShortcut "$SMPROGRAMS\LEMO\LEMO deinstallieren.lnk" "$INSTDIR\Deinstallieren.exe"

  WriteRegStr HKLM "Software\Classes\.lemo" "" "${FILE_TYPE}"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}" "" "LEMO-Ausbildungsvertrag"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\lemo.exe,0"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\lemo.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "LEMO"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lemo.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "LEMO"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Tell the desktop that a file type changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\LEMO\LEMO.lnk"
  Delete "$SMPROGRAMS\LEMO\LEMO deinstallieren.lnk"
  RMDir "$SMPROGRAMS\LEMO"
  DeleteRegKey HKLM "Software\Classes\${FILE_TYPE}"
  ReadRegStr $0 HKLM "Software\Classes\.lemo" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.lemo"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; The program folder holds only what the setup put there; contracts live in %APPDATA%\LEMO.
  RMDir /r "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
