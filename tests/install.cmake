# The package installed with cmake --install: the prefix's layout, the launcher, a read-only
# installation served from the account's user directory, a teacher's own exercise.
apivol_test(install_test ${CMAKE_CURRENT_SOURCE_DIR}/install_test.cpp)
target_compile_definitions(install_test PRIVATE APIVOL_CMAKE="${CMAKE_COMMAND}" APIVOL_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(install_test package_files package_icons)
