# The shared kit: the services that APIVOL and sociale both link (configuration and start-up, panels and
# prompts, menus, pictures, flights).
file(GLOB kit_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
add_library(kit STATIC ${kit_sources})
target_include_directories(kit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kit PUBLIC machine geometry)
