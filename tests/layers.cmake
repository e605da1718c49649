# The layers of the package: no folder includes what its layer must not see (scripts/check_includes.cmake).
add_test(NAME Layers.EachFolderIncludesOnlyWhatItsLayerMaySee
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/scripts/check_includes.cmake)
