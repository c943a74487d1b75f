# Shared compile settings, applied through gg_apply_options(target).
add_library(gg_options INTERFACE)
target_compile_options(gg_options INTERFACE -Wall -Wextra -Wpedantic)
if(GG_WARNINGS_AS_ERRORS)
  target_compile_options(gg_options INTERFACE -Werror)
endif()
if(GG_SANITIZE)
  target_compile_options(gg_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(gg_options INTERFACE -fsanitize=address,undefined)
endif()

# Collects the sources of a folder tree; new files are picked up on the next build.
function(gg_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Gives `target` a public include folder that holds only the named source folders, each under
# its own name (`engine/scene`, `protocol`), so that a consumer sees that target's headers and
# nothing else of the tree. The folders are linked, not copied: edits show at once.
function(gg_export_headers target)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT IS_SYMLINK "${root}/${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
