# APIVOL, the main program: its modules, start and menus, and the vector drawings as the library
# apivol_modules (which the tests and the drawing writer link), and the program's main file.
file(GLOB apivol_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER apivol_sources EXCLUDE REGEX "_main\\.cpp$")
add_library(apivol_modules STATIC ${apivol_sources})
target_include_directories(apivol_modules PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(apivol_modules PUBLIC kit)
apivol_program(APIVOL ${CMAKE_CURRENT_LIST_DIR}/apivol_main.cpp)
target_link_libraries(APIVOL PRIVATE apivol_modules)
