# Run by cpack once the installation is staged, before the package is made: the programs lose their
# symbols and debugging sections, as Debian's packages ship them (the build keeps its own copies).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_APIVOL_STRIP}" --strip-unneeded --remove-section=.comment
                            --remove-section=.note "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "strip n'a pas pu traiter ${file}")
    endif()
  endif()
endforeach()
