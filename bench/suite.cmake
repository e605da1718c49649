# The benchmark suite: every performance figure of the package beside its goal, in one run
# (`cmake --build BUILD --target bench`, or bench/run.sh).
add_executable(draw_bench ${CMAKE_CURRENT_SOURCE_DIR}/draw_bench.cpp)
target_link_libraries(draw_bench PRIVATE machine_internals)
add_executable(apivol_bench ${CMAKE_CURRENT_SOURCE_DIR}/apivol_bench.cpp)
# The runs' files and traces, the virtual X server and the dance's period, as the tests have them.
target_link_libraries(apivol_bench PRIVATE test_support PNG::PNG)
find_package(X11)
if(X11_FOUND)
  target_link_libraries(apivol_bench PRIVATE x_client)
  target_compile_definitions(apivol_bench PRIVATE BENCH_X11=1)
endif()
add_custom_target(bench
  COMMAND apivol_bench --apivo ${APIVO_DIR} --draw-bench $<TARGET_FILE:draw_bench>
  DEPENDS apivol_bench draw_bench package_files
  USES_TERMINAL
  COMMENT "Performance figures of the package")
