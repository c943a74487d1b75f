# Fails on an include that crosses a layer boundary: the engine includes nothing of the game,
# the host, the servers or the tools, and its core nothing of SDL, OpenGL or the SDL layer; the
# game includes nothing of the host, the servers or the SDL layer; the servers and the wire
# format include nothing of the engine, the game or the host.
# Run at configure time (included) and as a test: cmake -DGG_SOURCE_DIR=<root> -P CheckLayers.cmake
cmake_policy(VERSION 3.25)
if(NOT GG_SOURCE_DIR)
  set(GG_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
endif()

# Where a quoted include lands: the layer folder it names, or the game folder it resolves in.
function(gg_include_layer include out)
  set(layer "")
  if(include MATCHES "^engine/sdl/")
    set(layer "engine_sdl")
  elseif(include MATCHES "^(engine|host|server|protocol|tools|game)/")
    set(layer "${CMAKE_MATCH_1}")
  elseif(EXISTS "${GG_SOURCE_DIR}/game/${include}")
    set(layer "game")
  elseif(EXISTS "${GG_SOURCE_DIR}/host/desktop/${include}")
    set(layer "host")
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# layer folder @ forbidden quoted-include layers @ forbidden system-include pattern
set(gg_layer_rules
    "engine/sdl@game,host,server,tools@"
    "engine@game,host,server,tools,engine_sdl@^(SDL|GL/|GLES|EGL/)"
    "game@host,server,tools,engine_sdl@^(SDL|GL/|GLES|EGL/)"
    "server@engine,engine_sdl,game,host,tools@^(SDL|GL/)"
    "protocol@engine,engine_sdl,game,host,server,tools@^(SDL|GL/)")

set(gg_violations "")
foreach(rule IN LISTS gg_layer_rules)
  string(REPLACE "@" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  list(LENGTH parts n)
  set(system_pattern "")
  if(n GREATER 2)
    list(GET parts 2 system_pattern)
  endif()
  string(REPLACE "," ";" forbidden "${forbidden}")
  file(GLOB_RECURSE sources "${GG_SOURCE_DIR}/${folder}/*.h" "${GG_SOURCE_DIR}/${folder}/*.cpp")
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel "${GG_SOURCE_DIR}" "${src}")
    # The SDL layer has its own rule above.
    if(folder STREQUAL "engine" AND rel MATCHES "^engine/sdl/")
      continue()
    endif()
    file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        gg_include_layer("${CMAKE_MATCH_1}" layer)
        if(layer AND layer IN_LIST forbidden)
          string(APPEND gg_violations "  ${rel}: ${line}  (${folder} must not include ${layer})\n")
        endif()
      elseif(system_pattern AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        if(CMAKE_MATCH_1 MATCHES "${system_pattern}")
          string(APPEND gg_violations "  ${rel}: ${line}  (${folder} must not include SDL or GL)\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(gg_violations)
  message(FATAL_ERROR "Includes across a layer boundary:\n${gg_violations}")
endif()
