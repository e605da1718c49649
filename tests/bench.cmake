# The benchmark suite runs and prints its table (a quick run: one case of each kind that takes no long
# run, measured for a fraction of a second; the figures are for bench/run.sh, not for this test).
add_test(NAME BenchSuite.RunsAndPrintsEachFigureBesideItsGoal
  COMMAND apivol_bench --apivo ${APIVO_DIR} --draw-bench $<TARGET_FILE:draw_bench> --quick)
set_tests_properties(BenchSuite.RunsAndPrintsEachFigureBesideItsGoal PROPERTIES
  RUN_SERIAL TRUE TIMEOUT 180 LABELS host_time
  PASS_REGULAR_EXPRESSION "idle: APIVOL main menu \\(headless\\).*< 0\\.5 %.*drawing: GetImage.*[0-9]+ figures")
