# The checks of the Windows program's window, run under Wine: included from
# tests/e2e/CMakeLists.txt beside the other Wine tests, whose build folder
# (windowsBuild) and fixtures they use.

# The window run inside a check of its own (window_check.cpp): a whole run,
# starts in which Windows refuses a window or a window class, and Exit's
# boxes. It shows windows on the display and changes the desktop's colours
# for a moment, so it runs alone among the tests under Wine.
add_test(NAME windows_window COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix" WINEDEBUG=-all
  wine "${windowsBuild}/tests/win32/window_check.exe")
set_tests_properties(windows_window PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine RESOURCE_LOCK wine
  TIMEOUT 120)

# The program's tooltips as another process reads them (tooltip_check.cpp):
# the delay before a tip comes up and its time on screen are the core's, for
# every control that shows a hint. It shows the program's window and changes
# the desktop's double-click time for the run, so it runs alone among the
# tests under Wine.
add_test(NAME windows_tooltips COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix" WINEDEBUG=-all
  wine "${windowsBuild}/tests/win32/tooltip_check.exe")
set_tests_properties(windows_tooltips PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine RESOURCE_LOCK wine
  TIMEOUT 180)

# The Windows Installer package (packaging/windows): its tables, then a
# silent install into a Wine prefix of its own, the program started through
# its Start-menu shortcut and found by its window's title, a silent
# uninstall leaving nothing behind, and a newer package replacing it. It
# shows the program's window, so it runs alone among the tests under Wine.
add_test(NAME windows_msi
  COMMAND bash "${PROJECT_SOURCE_DIR}/tests/win32/msi_check.sh"
    --msi "${windowsBuild}/deutsch-quelvarien-${PROJECT_VERSION}-x64.msi"
    --program "${windowsBuild}/Project1.exe"
    --icon "${PROJECT1_ICON_FILE}"
    --wxs "${PROJECT_SOURCE_DIR}/packaging/windows/deutsch-quelvarien.wxs"
    --version "${PROJECT_VERSION}"
    --work "${windowsBuild}/msi-check"
    --wine-prefix "${PROJECT_SOURCE_DIR}/scripts/wine-prefix"
    --window-by-title "$<TARGET_FILE:window_by_title>")
set_tests_properties(windows_msi PROPERTIES FIXTURES_REQUIRED windows LABELS wine RESOURCE_LOCK wine TIMEOUT 600)

# Libraries named after three of Windows' own, put beside a copy of the
# program with Wine preferring them to its own: none is loaded while the
# program shows its screens and ends (planted_libraries.sh).
add_test(NAME windows_planted_libraries
  COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix"
    bash "${PROJECT_SOURCE_DIR}/tests/win32/planted_libraries.sh" "${windowsBuild}/Project1.exe"
    "${windowsBuild}/tests/win32/visit_check.exe" "${windowsBuild}/tests/win32/announcing")
set_tests_properties(windows_planted_libraries PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine
  RESOURCE_LOCK wine TIMEOUT 120)

# The window moved between monitors of 96 and 144 pixels per inch, compared
# with windows started at each (monitor_change_check.cpp), on a system at
# 96 (a desktop PC with a second screen) and at 144 (a laptop at 150 % with
# a projector). The window at 144 needs a screen that holds it whole; the
# prefix's Wine server, still running for the test before on another
# display, is let go first, and its own is let go before the test ends: a
# program started after it in the prefix would meet a server whose desktop
# is on a display that has gone.
foreach(system 96 144)
  if(system EQUAL 96)
    set(prefix "${windowsBuild}/wineprefix")
    set(prefixFixture wine)
  else()
    set(prefix "${windowsBuild}/wineprefix-${system}")
    set(prefixFixture wine${system})
  endif()
  add_test(NAME windows_monitor_change_${system}
    COMMAND env -u DISPLAY "${PROJECT_SOURCE_DIR}/scripts/with-display" --screen 1920x1200
      env "WINEPREFIX=${prefix}" WINEDEBUG=-all
      sh -c "wineserver --wait && { wine \"$0\"; status=$?; wineserver --wait; exit $status; }"
        "${windowsBuild}/tests/win32/monitor_change_check.exe")
  set_tests_properties(windows_monitor_change_${system} PROPERTIES FIXTURES_REQUIRED "windows;${prefixFixture}"
    LABELS wine RESOURCE_LOCK wine TIMEOUT 180)
endforeach()

# The program as a screen reader meets it through Windows' accessibility
# interface (accessibility_check.cpp): a client of its own starts
# build-windows/Project1.exe and walks its tree along the typical visit,
# pressing buttons by their default actions.
add_test(NAME windows_accessibility COMMAND env "WINEPREFIX=${windowsBuild}/wineprefix" WINEDEBUG=-all
  wine "${windowsBuild}/tests/win32/accessibility_check.exe")
set_tests_properties(windows_accessibility PROPERTIES FIXTURES_REQUIRED "windows;wine" LABELS wine RESOURCE_LOCK wine
  TIMEOUT 180)
