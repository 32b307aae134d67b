# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian changelog of the package from CHANGELOG.md:
#   cmake -DIN=CHANGELOG.md -DOUT=changelog -DPACKAGE=name -DMAINTAINER="Name <mail>" -P Changelog.cmake
# A heading "## <version> (<day>, <dd> <Mon> <yyyy>)" opens an entry, "- " an item, and an indented line
# continues the item.
file(STRINGS "${IN}" lines ENCODING UTF-8)
set(text "")
set(entryOpen FALSE)
set(date "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\((.+)\\)$")
    if(entryOpen)
      string(APPEND text "\n -- ${MAINTAINER}  ${date} 12:00:00 +0000\n\n")
    endif()
    set(date "${CMAKE_MATCH_2}")
    string(APPEND text "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
    set(entryOpen TRUE)
  elseif(entryOpen AND line MATCHES "^- (.*)$")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(entryOpen AND line MATCHES "^  +(.*)$")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(entryOpen)
  string(APPEND text "\n -- ${MAINTAINER}  ${date} 12:00:00 +0000\n")
endif()
file(WRITE "${OUT}" "${text}")
