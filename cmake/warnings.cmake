# The compiler's warnings (errors too with PROJECT1_WERROR) on every C++
# target the project defines, set on each target, so that targets made by
# the tools the project uses keep their own flags.
function(project1_warnings_on_targets_in directory)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic $<$<BOOL:${PROJECT1_WERROR}>:-Werror>>)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    project1_warnings_on_targets_in("${subdirectory}")
  endforeach()
endfunction()
