# sociale, the social-life module: its start, calibration and menu, the terrain and dance model, and
# its exercises (every source file of this directory).
file(GLOB sociale_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
apivol_program(sociale ${sociale_sources})
target_include_directories(sociale PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(sociale PRIVATE kit)
