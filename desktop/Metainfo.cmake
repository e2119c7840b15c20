# Writes the AppStream entry OUT from its template IN, with the web links
# that are known: GLIMMER_HOMEPAGE_URL, and GLIMMER_SCREENSHOTS_URL (the web
# folder where the pictures of docs/screens/ are published). Included by
# desktop/CMakeLists.txt; the tests run it on its own too:
#   cmake -DIN=... -DOUT=... -DGLIMMER_SCREENSHOTS_URL=... -P Metainfo.cmake
set(GLIMMER_METAINFO_SCREENSHOTS
    "play|A spring level: glimmers, a key, a locked gate, fire, rocks and water"
    "title|The main menu"
    "character_select|Six characters to choose from"
    "minimap|The whole level at a glance"
    "hint|A hint when you are stuck")
set(GLIMMER_METAINFO_WEB "")
if(GLIMMER_HOMEPAGE_URL)
  string(APPEND GLIMMER_METAINFO_WEB "  <url type=\"homepage\">${GLIMMER_HOMEPAGE_URL}</url>\n")
endif()
if(GLIMMER_SCREENSHOTS_URL)
  string(APPEND GLIMMER_METAINFO_WEB "  <screenshots>\n")
  foreach(shot IN LISTS GLIMMER_METAINFO_SCREENSHOTS)
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    set(type "")
    if(file STREQUAL "play")
      set(type " type=\"default\"")
    endif()
    string(APPEND GLIMMER_METAINFO_WEB
           "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
           "      <image type=\"source\" width=\"800\" height=\"600\">${GLIMMER_SCREENSHOTS_URL}/${file}.png</image>\n"
           "    </screenshot>\n")
  endforeach()
  string(APPEND GLIMMER_METAINFO_WEB "  </screenshots>\n")
endif()
configure_file("${IN}" "${OUT}" @ONLY)
