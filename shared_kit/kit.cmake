# The shared kit: the services that APIVOL and sociale both link (configuration and start-up, panels and
# prompts, menus, pictures, flights).
file(GLOB kit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_library(kit STATIC ${kit_sources})
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kit PUBLIC machine geometry config_layout)

# The layout of par_ab.dat, for the kit, adapte and the tests that make one.
add_library(config_layout INTERFACE)
target_include_directories(config_layout INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/layout)
