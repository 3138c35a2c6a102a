# The Windows build's own checks, run on the Linux side against lemo.exe under Wine
# (scripts/test-windows): the same answers as the Linux build, a print, an update, the setup.
set(lemo_wine_run "${CMAKE_SOURCE_DIR}/packaging/windows/wine-run")
set(lemo_linux_program "${LEMO_HOST_BUILD}/lemo/lemo")
set(lemo_windows_packages "${CMAKE_BINARY_DIR}/..")
add_test(NAME windows_same_output_as_linux
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/same-output-as-linux.sh" "${lemo_linux_program}" "${lemo_wine_run}"
                 "$<TARGET_FILE:lemo>" "${CMAKE_SOURCE_DIR}/tests/data/contracts")
add_test(NAME windows_print
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/print-under-wine.sh" "${lemo_linux_program}" "${lemo_wine_run}"
                 "$<TARGET_FILE:lemo>" "${CMAKE_SOURCE_DIR}/tests/data/contracts/complete.lemo")
add_test(NAME windows_console_companion
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/console-companion.sh" "${lemo_linux_program}"
                 "${lemo_windows_packages}/LEMO-${PROJECT_VERSION}-win64" "${CMAKE_SOURCE_DIR}/tests/data/contracts")
add_test(NAME windows_installer
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/installer.sh"
                 "${lemo_windows_packages}/LEMO-${PROJECT_VERSION}-setup.exe" "${PROJECT_VERSION}")
add_test(NAME windows_uninstaller
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/uninstaller-keeps-other-files.sh"
                 "${lemo_windows_packages}/LEMO-${PROJECT_VERSION}-setup.exe"
                 "${lemo_windows_packages}/LEMO-${PROJECT_VERSION}-win64")
add_test(NAME windows_update
         COMMAND "${CMAKE_CURRENT_LIST_DIR}/update-under-wine.sh" "${LEMO_HOST_BUILD}/tools/lemo-updpack"
                 "${lemo_wine_run}" "${lemo_windows_packages}/LEMO-${PROJECT_VERSION}-win64")
set_tests_properties(windows_same_output_as_linux windows_print PROPERTIES TIMEOUT 300
                     ENVIRONMENT "LEMO_PROGRAM_DIR=")
# A fresh Wine prefix of its own takes a while to set up; it must not share wineserver with the
# others. The update ends the shared wineserver before it opens its window.
set_tests_properties(windows_installer windows_uninstaller PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
set_tests_properties(windows_update PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# It ends the shared wineserver after starting the desktop program.
set_tests_properties(windows_console_companion PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT "LEMO_PROGRAM_DIR=")
