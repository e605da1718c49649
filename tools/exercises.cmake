# The exercise files of the package: each source data/exercises/NAME.QCM or NAME.EXO (UTF-8, LF line
# ends) is written into the installation directory as NAME in code page 437 with CR LF line ends,
# once the converter's check has found no error in it. An error fails the build.

# The checker reads files as the runner does, through the runner's own format code, without the machine.
add_library(exercise_checker STATIC
  ${CMAKE_CURRENT_LIST_DIR}/exercise_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_check_qcm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exercise_check_exo.cpp)
target_include_directories(exercise_checker PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(exercise_checker PUBLIC exercise_format cp437)
add_executable(exercise_check ${CMAKE_CURRENT_LIST_DIR}/exercise_check_main.cpp)
target_link_libraries(exercise_check PRIVATE exercise_checker)

# The sources of the exercises (UTF-8) into the runner's files (code page 437): the converter's and
# the tests' own library.
add_library(exercise_source STATIC ${CMAKE_CURRENT_LIST_DIR}/exercise_source.cpp)
target_include_directories(exercise_source PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(exercise_source PUBLIC cp437)

# The converter checks what it writes with the same checker.
add_executable(exercise_convert ${CMAKE_CURRENT_LIST_DIR}/exercise_convert.cpp)
target_link_libraries(exercise_convert PRIVATE exercise_checker exercise_source)

file(GLOB exercise_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/exercises/*.QCM
  ${CMAKE_SOURCE_DIR}/data/exercises/*.EXO)
set(exercise_outputs)
set(exercise_stage ${CMAKE_CURRENT_BINARY_DIR}/exercises)
file(MAKE_DIRECTORY ${exercise_stage})
foreach(source IN LISTS exercise_sources)
  get_filename_component(name ${source} NAME)
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
  add_custom_command(
    OUTPUT ${APIVO_DIR}/${name}
    COMMAND exercise_convert ${shown} ${exercise_stage}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${exercise_stage}/${name} ${APIVO_DIR}/${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${source} exercise_convert
    COMMENT "Fichier d'exercice ${name}"
    VERBATIM)
  list(APPEND exercise_outputs ${APIVO_DIR}/${name})
endforeach()
add_custom_target(exercise_data ALL DEPENDS ${exercise_outputs})
