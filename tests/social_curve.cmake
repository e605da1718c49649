# sociale's distance curve, observation and sentence exercises: their arithmetic and tables in process,
# and the program run headless from an adapted installation (the ruler's dances, points and the curve,
# the curve reading, the scout and the crowd, the position and conclusion sentences).
apivol_test(social_curve_test
  ${CMAKE_CURRENT_SOURCE_DIR}/social_curve_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_curve_runs_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_observe_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_sentence_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_sentence_runs_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/social_curve_fixture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/sociale_fixture.cpp)
target_link_libraries(social_curve_test PRIVATE social_module)
target_compile_definitions(social_curve_test PRIVATE SOCIALE_SNAPSHOTS="${CMAKE_BINARY_DIR}/snapshots/social_curve")
add_dependencies(social_curve_test package_files)
