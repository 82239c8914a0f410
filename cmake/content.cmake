# The pictures and faces built into the program, read from the lists the
# core keeps of them (core/content/pictures.def, core/content/fonts.def),
# so every window embeds the same files:
#
#   PROJECT1_CONTENT_DIR   core/content
#   PROJECT1_PICTURES      the pictures' roles, in list order
#   PROJECT1_PICTURE_FILE_<role>   each role's file, in PROJECT1_CONTENT_DIR
#   PROJECT1_PICTURE_FILES the files of all pictures, with their full paths
#   PROJECT1_FONT_FILES    the faces' files, with their full paths

set(PROJECT1_CONTENT_DIR "${CMAKE_CURRENT_LIST_DIR}/../core/content")
cmake_path(NORMAL_PATH PROJECT1_CONTENT_DIR)

set(PROJECT1_PICTURES "")
set(PROJECT1_PICTURE_FILES "")
file(STRINGS "${PROJECT1_CONTENT_DIR}/pictures.def" pictureLines REGEX "^PICTURE\\(")
foreach(line IN LISTS pictureLines)
  if(NOT line MATCHES "^PICTURE\\(([A-Za-z0-9]+), \"([^\"]+)\", ([A-Za-z]+)\\)")
    message(FATAL_ERROR "core/content/pictures.def: cannot read \"${line}\"")
  endif()
  list(APPEND PROJECT1_PICTURES "${CMAKE_MATCH_1}")
  set(PROJECT1_PICTURE_FILE_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  list(APPEND PROJECT1_PICTURE_FILES "${PROJECT1_CONTENT_DIR}/${CMAKE_MATCH_2}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${PROJECT1_CONTENT_DIR}/pictures.def" "${PROJECT1_CONTENT_DIR}/fonts.def")

set(PROJECT1_FONT_FILES "")
file(STRINGS "${PROJECT1_CONTENT_DIR}/fonts.def" fontLines REGEX "^FONT\\(")
foreach(line IN LISTS fontLines)
  if(NOT line MATCHES "^FONT\\(\"[^\"]+\", (true|false), \"([^\"]+)\"\\)")
    message(FATAL_ERROR "core/content/fonts.def: cannot read \"${line}\"")
  endif()
  list(APPEND PROJECT1_FONT_FILES "${CMAKE_MATCH_2}")
endforeach()
