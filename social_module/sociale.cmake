# sociale, the social-life module: its start, calibration and menu, the terrain and dance model, and
# its exercises. Every source file of this directory goes into the program: the module's parts as the
# library social_module (which the tests link), and the program's main file.
file(GLOB sociale_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER sociale_sources EXCLUDE REGEX "_main\\.cpp$")
add_library(social_module STATIC ${sociale_sources})
target_include_directories(social_module PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(social_module PUBLIC kit)
apivol_program(sociale ${CMAKE_CURRENT_LIST_DIR}/sociale_main.cpp)
target_link_libraries(sociale PRIVATE social_module)
