# APIVOL, the main program: its start and menus, the vector drawings, and its modules (every source
# file of this directory).
file(GLOB apivol_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
apivol_program(APIVOL ${apivol_sources})
target_link_libraries(APIVOL PRIVATE kit)
