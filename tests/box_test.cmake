# The four-box bench: the flight names of its release rules against the flight files (in process, on
# the rules' own code), and the bench run headless through APIVOL's menus.
apivol_test(box_test_names_test ${CMAKE_CURRENT_LIST_DIR}/box_test_names_test.cpp)
target_link_libraries(box_test_names_test PRIVATE apivol_modules)
add_dependencies(box_test_names_test package_files)

apivol_test(box_test_bench_test ${CMAKE_CURRENT_LIST_DIR}/box_test_bench_test.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/experiments_fixture.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/apivol_fixture.cpp)
add_dependencies(box_test_bench_test package_files)
target_link_libraries(box_test_bench_test PRIVATE geometry)
