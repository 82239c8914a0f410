# Renders the screens into OUT and compares every picture with its copy in
# DOCS. PNG files of equal pixels written by the same tool are equal byte for
# byte, so a plain file comparison tells whether the pictures changed.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE rendered OUTPUT_QUIET)
if(NOT rendered EQUAL 0)
  message(FATAL_ERROR "the screenshot tool failed (${rendered})")
endif()
file(GLOB pictures RELATIVE "${OUT}" "${OUT}/*.png")
file(GLOB committed RELATIVE "${DOCS}" "${DOCS}/*.png")
list(SORT pictures)
list(SORT committed)
if(NOT pictures STREQUAL committed)
  message(FATAL_ERROR "docs/ holds other pictures than the tool renders:\n  docs: ${committed}\n  tool: ${pictures}")
endif()
foreach(picture IN LISTS pictures)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${picture}" "${DOCS}/${picture}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "docs/${picture} is out of date: rerun 'cmake --build build --target screenshots-docs'")
  endif()
endforeach()
