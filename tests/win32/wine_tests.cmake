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

# The program as a screen reader meets it through Windows' accessibility
# interface (accessibility_check.cpp): a client of its own starts
# build-windows/Project1.exe and walks its tree along the typical visit,
# pressing buttons by their default actions.
add_test(NAME windows_accessibility COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix" WINEDEBUG=-all
  wine "${windowsBuild}/tests/win32/accessibility_check.exe")
set_tests_properties(windows_accessibility PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine RUN_SERIAL TRUE
  TIMEOUT 180)
