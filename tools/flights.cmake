# Flight files: data/flights/NAME.txt becomes NAME.bin in the installation directory. The writer's
# scene checks are the files flight_check_*.cpp, one scene each.
file(GLOB flight_checks CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/flight_check_*.cpp)
add_executable(make_flights ${CMAKE_CURRENT_SOURCE_DIR}/make_flights.cpp ${flight_checks})
target_link_libraries(make_flights PRIVATE geometry)
apivol_generate(flight_data make_flights ${CMAKE_SOURCE_DIR}/data/flights bin "Vols enregistrés")
