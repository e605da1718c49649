# sociale: the dance model in process, and the program run headless from an installation that adapte
# has adapted (and sociale calibrated): its start, calibration and launcher, the messages for missing
# files, the module menu, the dance exercises, and its start from APIVOL.
apivol_test(sociale_test
  ${CMAKE_CURRENT_SOURCE_DIR}/sociale_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sociale_model_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_start_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_dance_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/apivol_fixture.cpp)
target_link_libraries(sociale_test PRIVATE social_module)
target_compile_definitions(sociale_test PRIVATE
  SOCIALE_SNAPSHOTS="${CMAKE_BINARY_DIR}/snapshots/sociale"
  MAKE_FLIGHTS="$<TARGET_FILE:make_flights>")
add_dependencies(sociale_test package_files make_flights)
