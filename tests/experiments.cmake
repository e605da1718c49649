# The experiment modules run headless through APIVOL's menus, with the test child as exercise runner.
apivol_test(experiments_test ${CMAKE_CURRENT_LIST_DIR}/experiments_test.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/experiments_fixture.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/apivol_fixture.cpp)
add_dependencies(experiments_test package_files dos_child)
