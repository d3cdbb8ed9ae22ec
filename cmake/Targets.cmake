# Build lists are globbed: a new source file, game or test joins by existing.

# tw_glob(OUT DIRS...): every .cpp under the given folders of the source tree.
function(tw_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# tw_library(NAME "DIR;DIR" PUBLIC_DEPS ...): a static library of the folders' sources,
# or an interface library while they hold none yet.
function(tw_library name dirs)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;EXCLUDE" ${ARGN})
  tw_glob(sources ${dirs})
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
endfunction()

# tw_program(NAME DIR DEPS...): an executable of one folder's sources, if it has any.
function(tw_program name dir)
  tw_glob(sources ${dir})
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
