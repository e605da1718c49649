# The set-up program.
apivol_program(adapte
  ${CMAKE_CURRENT_SOURCE_DIR}/adapte_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/setup_state.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/access_words.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/config_file.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/pictures.cpp)
target_include_directories(adapte PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# The access words of the hidden options, beside the programs: the first as typed, the second in its
# stored (scrambled) form.
set(access_file ${CMAKE_SOURCE_DIR}/data/setup/ACCES.DAT)
add_custom_command(OUTPUT ${APIVO_DIR}/ACCES.DAT
  COMMAND ${CMAKE_COMMAND} -E copy ${access_file} ${APIVO_DIR}/ACCES.DAT
  DEPENDS ${access_file}
  COMMENT "Mots d'accès : ACCES.DAT")
add_custom_target(access_data ALL DEPENDS ${APIVO_DIR}/ACCES.DAT)
