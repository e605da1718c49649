# The glyph font figabz.bin (the bee in 16 directions and the marks of the modules), made at build
# time from its readable source data/glyphs/figabz.txt.
add_executable(make_figabz ${CMAKE_CURRENT_LIST_DIR}/make_figabz.cpp)

set(FIGABZ_SOURCE ${PROJECT_SOURCE_DIR}/data/glyphs/figabz.txt)
add_custom_command(
  OUTPUT ${APIVO_DIR}/figabz.bin
  COMMAND make_figabz ${FIGABZ_SOURCE} ${APIVO_DIR}/figabz.bin
  DEPENDS make_figabz ${FIGABZ_SOURCE}
  COMMENT "Police des glyphes : figabz.bin"
  VERBATIM)
add_custom_target(figabz_data ALL DEPENDS ${APIVO_DIR}/figabz.bin)
