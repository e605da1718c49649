# The page's list of files for the service worker (cmake -P, PAGE the page's directory): writes
# PAGE/offline-files.js with every file of the page and a version drawn from their contents, so
# that the browser fetches the page again whole when any of them changed (an exercise added at the
# installation too).
file(GLOB_RECURSE files RELATIVE ${PAGE} ${PAGE}/*)
list(SORT files)
set(listed "")
set(contents "")
foreach(name IN LISTS files)
  if(name MATCHES "^(sw\\.js|offline-files\\.js)$")
    continue()
  endif()
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
  if(listed)
    string(APPEND listed ",\n  ")
  endif()
  string(APPEND listed "\"${name}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
file(WRITE ${PAGE}/offline-files.js
  "// Written by the build: the files that the page keeps for offline use, and their version.\n"
  "self.PageVersion = \"${version}\";\n"
  "self.PageFiles = [\n  ${listed}\n];\n")
