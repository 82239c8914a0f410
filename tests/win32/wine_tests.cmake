# The checks of the Windows program's window, run under Wine: included from
# tests/e2e/CMakeLists.txt beside the other Wine tests, whose build folder
# (windowsBuild) and fixtures they use.

# The window run inside a check of its own (window_check.cpp): a whole run,
# starts in which Windows refuses a window or a window class, and Exit's
# boxes. It shows windows on the display and changes the desktop's colours
# for a moment, so it runs alone.
add_test(NAME windows_window COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix" WINEDEBUG=-all
  wine "${windowsBuild}/tests/win32/window_check.exe")
set_tests_properties(windows_window PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine RUN_SERIAL TRUE
  TIMEOUT 120)

# The Windows Installer package (packaging/windows): its tables, then a
# silent install into a Wine prefix of its own, the program started through
# its Start-menu shortcut and found by its window's title, a silent
# uninstall leaving nothing behind, and a newer package replacing it. It
# shows the program's window, so it runs alone.
add_test(NAME windows_msi
  COMMAND bash "${PROJECT_SOURCE_DIR}/tests/win32/msi_check.sh"
    --msi "${windowsBuild}/deutsch-quelvarien-${PROJECT_VERSION}-x64.msi"
    --program "${windowsBuild}/Project1.exe"
    --icon "${PROJECT1_CONTENT_DIR}/Project1.ico"
    --wxs "${PROJECT_SOURCE_DIR}/packaging/windows/deutsch-quelvarien.wxs"
    --version "${PROJECT_VERSION}"
    --work "${windowsBuild}/msi-check"
    --wine-prefix "${PROJECT_SOURCE_DIR}/scripts/wine-prefix"
    --window-by-title "$<TARGET_FILE:window_by_title>")
set_tests_properties(windows_msi PROPERTIES FIXTURES_REQUIRED windows LABELS wine RUN_SERIAL TRUE TIMEOUT 600)
