# Flight files: data/flights/NAME.txt becomes NAME.bin in the installation directory.
add_executable(make_flights ${CMAKE_CURRENT_SOURCE_DIR}/make_flights.cpp
                            ${CMAKE_SOURCE_DIR}/shared_kit/flight_legs.cpp)
target_include_directories(make_flights PRIVATE ${CMAKE_SOURCE_DIR}/shared_kit)
apivol_generate(flight_data make_flights ${CMAKE_SOURCE_DIR}/data/flights bin "Vols enregistrés")
