# Each layer is one library whose sources are every .cpp below its folders.
# New files are picked up at the next build without editing CMake.
function(chaatara_layer_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Each layer gets an include root that holds only its own folder (as a link),
# so "framework/..." cannot be included from the engine, nor "game/..." from
# the framework: a wrong include fails the build.
function(chaatara_include_root target layer_path)
  string(REPLACE "/" "_" tag ${layer_path})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${tag})
  get_filename_component(parent_rel ${layer_path} DIRECTORY)
  file(MAKE_DIRECTORY ${root}/${parent_rel})
  if(NOT EXISTS ${root}/${layer_path})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer_path} ${root}/${layer_path} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A library whose folder has no sources yet still builds (as an empty one).
function(chaatara_nonempty_sources var)
  if(NOT ${var})
    set(empty ${CMAKE_BINARY_DIR}/generated/empty_${var}.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "")
    endif()
    set(${var} ${empty} PARENT_SCOPE)
  endif()
endfunction()
