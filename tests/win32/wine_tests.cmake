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

# Libraries named after three of Windows' own, put beside a copy of the
# program with Wine preferring them to its own: none is loaded while the
# program shows its screens and ends (planted_libraries.sh).
add_test(NAME windows_planted_libraries
  COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix"
    bash "${PROJECT_SOURCE_DIR}/tests/win32/planted_libraries.sh" "${windowsBuild}/Project1.exe"
    "${windowsBuild}/tests/win32/visit_check.exe" "${windowsBuild}/tests/win32/announcing")
set_tests_properties(windows_planted_libraries PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine
  RUN_SERIAL TRUE TIMEOUT 120)
