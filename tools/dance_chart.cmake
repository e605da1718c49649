# The chart of the sixteen dances, enrond.bin, from its description.
add_executable(make_dance_chart ${CMAKE_CURRENT_SOURCE_DIR}/make_dance_chart.cpp)
set(dance_chart_source ${CMAKE_SOURCE_DIR}/data/dances/enrond.txt)
add_custom_command(OUTPUT ${APIVO_DIR}/enrond.bin
  COMMAND make_dance_chart ${dance_chart_source} ${APIVO_DIR}/enrond.bin
  DEPENDS make_dance_chart ${dance_chart_source}
  COMMENT "Tableau des danses : enrond.bin")
add_custom_target(dance_chart_data ALL DEPENDS ${APIVO_DIR}/enrond.bin)
