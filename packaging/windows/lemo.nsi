; The setup for Windows: LEMO into Program Files\LEMO, a Start-menu entry, .lemo files opening
; with LEMO, and an uninstaller in the system's list of apps. /S installs silently.
; makensis -DVERSION=… -DSOURCE=<portable folder> -DOUTFILE=… -DICON=… -DFILES=<files.nsh>
;          -DBITMAP=<welcome.bmp> -DPUBLISHER=… lemo.nsi
; FILES lists the program folder's files and folders (installed-files.sh writes it from SOURCE):
; the uninstaller removes exactly those, so a folder that held other files keeps them.
; A 64-bit setup: Windows is 64-bit anyway, and a Wine prefix without 32-bit support runs it.
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "LEMO ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\LEMO"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "LEMO ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LEMO"
!define FILE_TYPE "LEMO.Vertrag"
; lemo.exe holds this mutex while it runs (see src/cli/RunningMark.cpp).
!define RUNNING_MARK "Global\LEMO.Programm"
!define UNINSTALLER "Deinstallieren.exe"
!define SETUP_MARK "setup-installation.txt"

!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckChosenFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "LEMO starten"
!define MUI_FINISHPAGE_RUN_FUNCTION StartLemo
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "LEMO"
VIAddVersionKey /LANG=${LANG_GERMAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "LEMO-Setup"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductVersion" "${VERSION}"

; Files are replaced or removed only while no LEMO runs: asks until LEMO has ended or the user
; gives up (a silent run gives up at once, with exit code 3).
!macro WAIT_FOR_LEMO_TO_END un
Function ${un}WaitForLemoToEnd
  check:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0 ?e'
    Pop $1
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      StrCpy $1 5
    ${EndIf}
    ; Denied access (5) means it exists too: a LEMO of another user holds it.
    ${If} $1 = 5
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "LEMO läuft noch.$\r$\nBitte beenden Sie LEMO und wählen Sie dann „Wiederholen“." /SD IDCANCEL IDRETRY check
      SetErrorLevel 3
      Quit
    ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_LEMO_TO_END ""
!insertmacro WAIT_FOR_LEMO_TO_END "un."

; $0: 1 when $INSTDIR is missing, empty or holds an earlier installation of LEMO, else 0.
Function IsFolderForLemo
  StrCpy $0 1
  ${IfNot} ${FileExists} "$INSTDIR\*.*"
    Return
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\${SETUP_MARK}"
    Return
  ${EndIf}
  FindFirst $1 $2 "$INSTDIR\*.*"
  ${DoWhile} $2 != ""
    ${If} $2 != "."
    ${AndIf} $2 != ".."
      StrCpy $0 0
      ${Break}
    ${EndIf}
    FindNext $1 $2
  ${Loop}
  FindClose $1
FunctionEnd

!define FOLDER_NOT_EMPTY "Der Ordner „$INSTDIR“ ist nicht leer.$\r$\nLEMO wird nur in einen leeren Ordner installiert, damit beim Deinstallieren keine anderen Dateien verloren gehen. Bitte wählen Sie einen anderen Ordner."

Function CheckChosenFolder
  Call IsFolderForLemo
  ${If} $0 == 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "${FOLDER_NOT_EMPTY}"
    Abort
  ${EndIf}
FunctionEnd

; Started through the desktop's shell, so LEMO runs as the user, not with the setup's rights.
Function StartLemo
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\lemo.exe"'
FunctionEnd

Function .onInit
  SetRegView 64
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "LEMO braucht ein 64-Bit-Windows." /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "LEMO"
  SetShellVarContext all
  ; Pages are skipped when silent: the folder is checked here as well (exit code 2).
  Call IsFolderForLemo
  ${If} $0 == 0
    MessageBox MB_OK|MB_ICONSTOP "${FOLDER_NOT_EMPTY}" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  Call WaitForLemoToEnd
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  ; A copy in Program Files is updated by a new setup, not by the program itself.
  FileOpen $0 "$INSTDIR\${SETUP_MARK}" w
  FileWrite $0 "LEMO wurde mit dem Setup installiert.$\r$\n"
  FileClose $0
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "$SMPROGRAMS\LEMO"
  CreateShortcut "$SMPROGRAMS\LEMO\LEMO.lnk" "$INSTDIR\lemo.exe" "" "$INSTDIR\lemo.exe" 0
  CreateShortcut "$SMPROGRAMS\LEMO\LEMO deinstallieren.lnk" "$INSTDIR\${UNINSTALLER}"

  WriteRegStr HKLM "Software\Classes\.lemo" "" "${FILE_TYPE}"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}" "" "LEMO-Ausbildungsvertrag"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\lemo.exe,0"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\lemo.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "LEMO"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lemo.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size the list of apps shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  ; Tell the desktop that a file type changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Call un.WaitForLemoToEnd
  Delete "$SMPROGRAMS\LEMO\LEMO.lnk"
  Delete "$SMPROGRAMS\LEMO\LEMO deinstallieren.lnk"
  RMDir "$SMPROGRAMS\LEMO"
  DeleteRegKey HKLM "Software\Classes\${FILE_TYPE}"
  ReadRegStr $0 HKLM "Software\Classes\.lemo" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.lemo"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Exactly the files the setup put there, then their folders if nothing else is left in them:
  ; whatever else the folder holds stays. Contracts live in %APPDATA%\LEMO anyway.
  !include /CHARSET=UTF8 "${FILES}"
  Delete "$INSTDIR\${SETUP_MARK}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
