# The flight engine: path records and their legs (in process), the player and the field run headless
# in the flight probe, and the flight-file writer checked against the engine.
apivol_test_program(flight_probe ${CMAKE_CURRENT_LIST_DIR}/programs/flight_probe.cpp)
target_link_libraries(flight_probe PRIVATE kit)

apivol_test(flights_test ${CMAKE_CURRENT_LIST_DIR}/flights_test.cpp)
target_link_libraries(flights_test PRIVATE kit)
add_dependencies(flights_test package_files flight_probe)

apivol_test(flight_writer_test ${CMAKE_CURRENT_LIST_DIR}/flight_writer_test.cpp)
target_link_libraries(flight_writer_test PRIVATE kit)
target_compile_definitions(flight_writer_test PRIVATE MAKE_FLIGHTS="$<TARGET_FILE:make_flights>")
add_dependencies(flight_writer_test package_files make_flights)
