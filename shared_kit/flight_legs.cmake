# The arithmetic of the legs of a recorded flight: a library of its own, linked by the kit's flight
# player and by the flight-file writer of the build.
add_library(flight_legs STATIC ${CMAKE_CURRENT_LIST_DIR}/flight_legs.cpp)
target_include_directories(flight_legs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
