# The pictures and faces built into the program, read from the lists the
# core keeps of them (core/content/pictures.def, core/content/fonts.def),
# so every window embeds the same files:
#
#   PROJECT1_CONTENT_DIR   core/content
#   PROJECT1_PICTURES      the pictures' roles, in list order
#   PROJECT1_PICTURE_FILE_<role>   each role's file, in PROJECT1_CONTENT_DIR
#   PROJECT1_PICTURE_FILES the files of all pictures, with their full paths
#   PROJECT1_FONT_FILES    the faces' files, with their full paths
#   PROJECT1_FONT_FAMILIES the family each file stands in for, in the same order
#   PROJECT1_FONT_BOLDS    whether it is the bold one (true, false), in the same order
#   PROJECT1_ICON_FILE     the program's icon (Windows icon), full path
#   PROJECT1_ICON_PNG_FILE the same as a PNG, for the desktops and the page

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
set(PROJECT1_FONT_FAMILIES "")
set(PROJECT1_FONT_BOLDS "")
file(STRINGS "${PROJECT1_CONTENT_DIR}/fonts.def" fontLines REGEX "^FONT\\(")
foreach(line IN LISTS fontLines)
  if(NOT line MATCHES "^FONT\\(\"([^\"]+)\", (true|false), \"([^\"]+)\"\\)")
    message(FATAL_ERROR "core/content/fonts.def: cannot read \"${line}\"")
  endif()
  list(APPEND PROJECT1_FONT_FAMILIES "${CMAKE_MATCH_1}")
  list(APPEND PROJECT1_FONT_BOLDS "${CMAKE_MATCH_2}")
  list(APPEND PROJECT1_FONT_FILES "${CMAKE_MATCH_3}")
endforeach()

# The program's icon: a scroll of paper, 32 x 32 in 16 colours, as a
# Windows icon and as a PNG copy for the desktops that take PNG.
set(PROJECT1_ICON_FILE "${PROJECT1_CONTENT_DIR}/Project1.ico")
set(PROJECT1_ICON_PNG_FILE "${PROJECT1_CONTENT_DIR}/Project1.png")
