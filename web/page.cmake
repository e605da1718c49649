# The page: the four programs built for the browser with Emscripten, each its own module (one instance
# a program run), beside the page's own files and the installation directory's data, in one directory
# of static files (APIVOL_PAGE_DIR) that any web server can serve.
#
# The data files and the font tables are made by the generators of a build for this machine
# (APIVOL_HOST_BUILD); scripts/web.sh makes that build first.
set(APIVOL_HOST_BUILD "" CACHE PATH "A build of the package for this machine (its APIVO/ and font tables)")
if(NOT EXISTS "${APIVOL_HOST_BUILD}/APIVO/APIVOL")
  message(FATAL_ERROR "APIVOL_HOST_BUILD=${APIVOL_HOST_BUILD}: no build of the package for this machine there")
endif()
set(APIVOL_ROM_FONTS_SOURCE "${APIVOL_HOST_BUILD}/platform/font_tables/rom_fonts.cpp" CACHE FILEPATH "" FORCE)
set(APIVOL_PAGE_SODIUM "" CACHE PATH "libsodium-wrappers-sumo and libsodium-sumo (node_modules) for the page")
set(APIVOL_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "The page's directory of static files")
set(APIVO_DIR "${CMAKE_BINARY_DIR}/APIVO")
file(MAKE_DIRECTORY ${APIVO_DIR} ${APIVOL_PAGE_DIR})

# The page has none of the host libraries: its PNG pictures are written in stored blocks, its fonts
# are the ROM sets, its access words are checked by its own copy of libsodium.
set(APIVOL_PNG OFF)
set(APIVOL_CONSOLE_FONTS OFF)
set(APIVOL_HAVE_SDL OFF)

# The page runs one thread; C++ exceptions cross the waits that the page suspends (ASYNCIFY).
add_library(Threads::Threads INTERFACE IMPORTED)
add_compile_options(-fexceptions)

function(apivol_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE machine)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${APIVOL_PAGE_DIR} SUFFIX ".js")
  target_link_options(${name} PRIVATE -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
    -sMODULARIZE -sEXPORT_NAME=Program_${name} -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
    -sALLOW_MEMORY_GROWTH -sTOTAL_STACK=1048576 -sFORCE_FILESYSTEM -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS,ENV")
endfunction()

add_subdirectory(platform)
add_subdirectory(geometry)
add_subdirectory(shared_kit)
add_subdirectory(exercise_runner)
add_subdirectory(main_program)
add_subdirectory(social_module)
add_subdirectory(setup_program)

# The page's own files, the data of the installation directory (the host build's, without its
# programs and tools) and their list, the page's copy of libsodium, and its key table written from
# the machine's by the host build's page_keymap.
if(NOT EXISTS ${APIVOL_HOST_BUILD}/page_keymap)
  message(FATAL_ERROR "${APIVOL_HOST_BUILD}/page_keymap manque : construisez d'abord le paquet pour cette machine")
endif()
add_custom_target(page ALL
  COMMAND ${CMAKE_COMMAND} -DHOST_APIVO=${APIVOL_HOST_BUILD}/APIVO -DPAGE=${APIVOL_PAGE_DIR}
          -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/page -DSODIUM=${APIVOL_PAGE_SODIUM}
          -P ${CMAKE_CURRENT_LIST_DIR}/page_files.cmake
  COMMAND ${APIVOL_HOST_BUILD}/page_keymap ${APIVOL_PAGE_DIR}/keymap.js
  DEPENDS APIVOL sociale tutorat3 adapte
  COMMENT "La page : ses fichiers et les données du paquet")

# The teacher's corner's converter, then the page offline (its icons and the list of its files).
include(${CMAKE_CURRENT_LIST_DIR}/teacher.cmake)

# cmake --install BUILD --prefix DIR copies the page to DIR/apivol-web, ready for a web server.
install(DIRECTORY ${APIVOL_PAGE_DIR}/ DESTINATION apivol-web)
include(${CMAKE_CURRENT_LIST_DIR}/offline.cmake)
