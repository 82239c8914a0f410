# A Windows executable of the project, cross-built with MinGW-w64: Unicode
# throughout, the lean Windows headers, and everything linked in, the C++
# runtime too, so that each program is one file that needs nothing but
# Windows' own libraries.
#
#   project1_win32_executable(TARGET [GUI] [EXCLUDE_FROM_ALL] [STRIP] SOURCES...)
#
# GUI makes a program with windows and no console; STRIP leaves out the
# symbols.
function(project1_win32_executable target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GUI;EXCLUDE_FROM_ALL;STRIP" "" "")
  set(kind "")
  if(arg_GUI)
    set(kind WIN32)
  endif()
  set(exclude "")
  if(arg_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  add_executable(${target} ${kind} ${exclude} ${arg_UNPARSED_ARGUMENTS})
  target_compile_definitions(${target} PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++ $<$<BOOL:${arg_STRIP}>:-s>)
endfunction()

# The resource script that builds the pictures into a Windows program, each
# under its role's name (content/pictures.def), made in the build folder.
function(project1_win32_picture_resources output)
  set(script "// The pictures of the screens, by their roles; made by CMake from\n")
  string(APPEND script "// core/content/pictures.def.\n\n")
  foreach(role IN LISTS PROJECT1_PICTURES)
    string(TOUPPER "${role}" name)
    string(APPEND script "${name} RCDATA \"${PROJECT1_CONTENT_DIR}/${PROJECT1_PICTURE_FILE_${role}}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT "${output}" CONTENT "${script}" @ONLY)
endfunction()
