# The layers of the package kept by their include lines: cmake -DROOT=SOURCE_DIR -P check_includes.cmake
# prints every include line of a folder that names what the folder must not see, and fails if there is
# one. The build offers each folder only the include directories of what it links; this catches the
# ways around that (a path through "..", a header of the host).
#
#   above the machine (every folder but platform/, tests/ and bench/): nothing inside the machine
#     ("private/...", user_dir.h), no path through "..", no SDL or X11;
#   the programs' folders: besides, no header of the host system (unistd.h, sys/..., fcntl.h, ...),
#     which is the machine's business;
#   geometry/: its own headers, the machine's pstring.h and the standard library only;
#   platform/ outside window/: no SDL, which only the window sees.
if(NOT ROOT)
  message(FATAL_ERROR "usage : cmake -DROOT=SOURCE_DIR -P check_includes.cmake")
endif()

set(inside_machine [[["<]private/|[<"/]user_dir\.h[>"]|[<"][^>"]*\.\./]])
set(window_system [[[<"](SDL|X11/)]])
set(host_system [[<(unistd|fcntl|dirent|pthread|termios|dlfcn|signal)\.h>|<sys/|<windows\.h>]])
set(programs main_program shared_kit social_module exercise_runner setup_program)

set(faults 0)
# Each include line of the files under FOLDER that matches PATTERN (or, with NOT, that does not),
# reported for REASON; files under SKIP (a subfolder) are left out.
function(check folder mode pattern reason)
  cmake_parse_arguments(PARSE_ARGV 4 opt "" "SKIP" "")
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(path IN LISTS files)
    if(opt_SKIP AND path MATCHES "^${ROOT}/${folder}/${opt_SKIP}/")
      continue()
    endif()
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      set(hit FALSE)
      if(line MATCHES "${pattern}")
        set(hit TRUE)
      endif()
      if(mode STREQUAL "NOT" AND line MATCHES "\"")
        if(hit)
          set(hit FALSE)
        else()
          set(hit TRUE)
        endif()
      endif()
      if(hit)
        file(RELATIVE_PATH shown ${ROOT} ${path})
        message("${shown}: ${line}   (${reason})")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS programs ITEMS geometry tools)
  check(${folder} HAS "${inside_machine}" "l'intérieur de la machine n'est vu que dans platform/")
  check(${folder} HAS "${window_system}" "SDL et X11 ne sont vus que dans platform/window/")
endforeach()
foreach(folder IN LISTS programs)
  check(${folder} HAS "${host_system}" "le système hôte est l'affaire de la machine")
endforeach()
file(GLOB own RELATIVE ${ROOT}/geometry ${ROOT}/geometry/*.h)
list(APPEND own pstring.h)
list(JOIN own "|" own_names)
string(REPLACE "." "\\." own_names "${own_names}")
check(geometry NOT "\"(${own_names})\"" "la géométrie ne voit ni la machine ni le kit")
check(platform HAS "${window_system}" "SDL n'est vu que dans platform/window/" SKIP window)

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} inclusion(s) hors de leur couche")
endif()
message("Inclusions : chaque couche ne voit que ce qu'elle doit.")
