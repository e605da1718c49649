# Flight files: data/flights/NAME.txt becomes NAME.bin in the installation directory.
add_executable(make_flights ${CMAKE_CURRENT_SOURCE_DIR}/make_flights.cpp
                            ${CMAKE_SOURCE_DIR}/shared_kit/flight_legs.cpp)
target_include_directories(make_flights PRIVATE ${CMAKE_SOURCE_DIR}/shared_kit)

file(GLOB flight_scenarios CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/flights/*.txt)
set(flight_files)
foreach(scenario IN LISTS flight_scenarios)
  get_filename_component(name ${scenario} NAME_WE)
  set(out ${APIVO_DIR}/${name}.bin)
  add_custom_command(OUTPUT ${out}
    COMMAND make_flights ${scenario} ${out}
    DEPENDS make_flights ${scenario}
    COMMENT "Vols enregistrés : ${name}.bin")
  list(APPEND flight_files ${out})
endforeach()
add_custom_target(flight_data ALL DEPENDS ${flight_files})
