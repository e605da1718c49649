# The teacher's corner's tools in the page: the package's own converter of exercises, with its
# checker (tools/exercise_tools.cmake), built as a module of its own (convertir_exercice.js and
# .wasm beside the programs), started afresh for each exercise checked.
include(${CMAKE_SOURCE_DIR}/tools/exercise_tools.cmake)
set_target_properties(exercise_check PROPERTIES EXCLUDE_FROM_ALL TRUE)
set_target_properties(exercise_convert PROPERTIES OUTPUT_NAME convertir_exercice SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${APIVOL_PAGE_DIR})
target_link_options(exercise_convert PRIVATE -fexceptions -sMODULARIZE -sEXPORT_NAME=ExerciseConvert
  -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM
  "-sEXPORTED_RUNTIME_METHODS=callMain,FS")
