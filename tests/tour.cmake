# The tour: every module of every program on EGA, CGA and Hercules through the real programs, the
# data files they open, and the contact sheets of the modules' first screens (build/tour/).
apivol_test(tour_test ${CMAKE_CURRENT_SOURCE_DIR}/tour_test.cpp)
target_compile_definitions(tour_test PRIVATE TOUR_DIR="${CMAKE_BINARY_DIR}/tour")
add_dependencies(tour_test package_files)
