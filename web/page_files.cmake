# Fills the page's directory (cmake -P): the page's files from SOURCE, the installation directory's
# data from HOST_APIVO into PAGE/apivo with its list (files.txt), libsodium from SODIUM.
file(COPY ${SOURCE}/ DESTINATION ${PAGE})
file(REMOVE_RECURSE ${PAGE}/apivo)
file(MAKE_DIRECTORY ${PAGE}/apivo)
file(GLOB entries RELATIVE ${HOST_APIVO} ${HOST_APIVO}/*)
set(listed "")
foreach(name IN LISTS entries)
  # The programs are the page's modules; the teacher's tools and what a run wrote stay out.
  if(IS_DIRECTORY ${HOST_APIVO}/${name} OR name MATCHES "^(APIVOL|sociale|tutorat3|adapte|mots_acces|verifier_exercice|convertir_exercice|bilan_classe)$"
     OR name MATCHES "^(par_ab\\.dat|LPT1\\.PRN.*|.*\\.tmp)$")
    continue()
  endif()
  file(COPY ${HOST_APIVO}/${name} DESTINATION ${PAGE}/apivo)
  string(APPEND listed "${name}\n")
endforeach()
file(WRITE ${PAGE}/apivo/files.txt "${listed}")
if(SODIUM)
  file(COPY ${SODIUM}/libsodium-sumo/dist/modules-sumo/libsodium-sumo.js
            ${SODIUM}/libsodium-wrappers-sumo/dist/modules-sumo/libsodium-wrappers.js
       DESTINATION ${PAGE}/sodium)
endif()
