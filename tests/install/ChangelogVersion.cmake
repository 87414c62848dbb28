# cmake -DCHANGELOG=debian/changelog -DVERSION=x.y.z -P ChangelogVersion.cmake: fails unless the
# newest changelog entry is that version (with or without a Debian revision).
file(STRINGS ${CHANGELOG} newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^velmoria \\(([^)]+)\\)")
  message(FATAL_ERROR "${CHANGELOG} does not start with a velmoria entry: ${newest}")
endif()
string(REGEX REPLACE "-[^-]*$" "" upstream "${CMAKE_MATCH_1}")
if(NOT upstream STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at ${CMAKE_MATCH_1}, the project at ${VERSION}")
endif()
