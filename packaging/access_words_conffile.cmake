# Run by cpack once the installation is staged: the access words of the hidden options move to
# /etc/apivol/ACCES.DAT, a configuration file of the package (listed in its conffiles), and the
# installation directory keeps a link to it. The words a teacher chose there then survive an upgrade
# or a reinstallation instead of going back to the package's default ones.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(words "${staged}/usr/lib/apivol/ACCES.DAT")
if(NOT EXISTS "${words}" OR IS_SYMLINK "${words}")
  message(FATAL_ERROR "${words} manque dans l'installation préparée")
endif()
file(MAKE_DIRECTORY "${staged}/etc/apivol")
file(RENAME "${words}" "${staged}/etc/apivol/ACCES.DAT")
file(CREATE_LINK /etc/apivol/ACCES.DAT "${words}" SYMBOLIC)
