# The access words of adapte's hidden options: ACCES.DAT holds only their salted slow hashes, written
# from data/setup/mots_acces.txt by mots_acces, which a teacher also runs to set words of his own.
# Without libsodium (APIVOL_ACCESS_WORDS off) neither is made, and the hidden options stay shut.
if(NOT APIVOL_ACCESS_WORDS)
  return()
endif()
add_executable(mots_acces ${CMAKE_CURRENT_LIST_DIR}/access_words_tool.cpp)
target_link_libraries(mots_acces PRIVATE cp437 PkgConfig::SODIUM)
set_target_properties(mots_acces PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${APIVO_DIR})
set(access_source ${CMAKE_SOURCE_DIR}/data/setup/mots_acces.txt)
add_custom_command(OUTPUT ${APIVO_DIR}/ACCES.DAT
  COMMAND mots_acces --par-defaut ${access_source} ${APIVO_DIR}/ACCES.DAT
  DEPENDS mots_acces ${access_source}
  COMMENT "Mots d'accès : ACCES.DAT")
add_custom_target(access_data ALL DEPENDS ${APIVO_DIR}/ACCES.DAT)
