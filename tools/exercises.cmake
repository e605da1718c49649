# The exercise files of the package: each source data/exercises/NAME.QCM or NAME.EXO (UTF-8, LF line
# ends) is written into the installation directory as NAME in code page 437 with CR LF line ends,
# once the converter's check has found no error in it. An error fails the build.

# The converter and the checker: exercise_tools.cmake.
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
