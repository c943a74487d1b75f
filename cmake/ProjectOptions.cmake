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
