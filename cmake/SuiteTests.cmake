# Run by CTest before the tests (see quorvel_test in tests/CMakeLists.txt):
# lists the tests of one test program and writes a CTest file that adds one
# test per test suite, or per test where asked. Every test of a program pays
# the program's start (a sanitized program loading Qt), so a suite run in one
# process costs far less than its tests each in its own; the suites still
# spread over the cores.
#
# Inputs: PROGRAM, PREFIX (the CTest name's prefix), EACH ("suite" or "test"),
# WORKDIR, CTEST_FILE, TIMEOUT (seconds to list the tests), LABELS (";" list).

# CTest reads this file without the project's policies: quoted words in if()
# are words, not variables.
cmake_policy(VERSION 3.20)

# A function, so that nothing it sets stays behind for the next program.
function(quorvel_write_suite_tests)
  execute_process(
    COMMAND "${PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKDIR}"
    TIMEOUT ${TIMEOUT}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${PROGRAM} failed (${result}):\n${listing}")
  endif()

  set(script "")
  set(current_suite "")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    # Comments name the parameters of a parameterized test or suite.
    string(REGEX REPLACE " *#.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
      set(current_suite "${CMAKE_MATCH_1}")
      if(EACH STREQUAL "suite")
        list(APPEND names "${current_suite}")
        list(APPEND filters "${current_suite}.*")
      endif()
    elseif(line MATCHES "^  (.+)$" AND EACH STREQUAL "test")
      list(APPEND names "${current_suite}.${CMAKE_MATCH_1}")
      list(APPEND filters "${current_suite}.${CMAKE_MATCH_1}")
    endif()
  endforeach()

  list(LENGTH names count)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      list(GET names ${i} name)
      list(GET filters ${i} filter)
      set(test "${PREFIX}${name}")
      string(APPEND script "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
      string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
                           " ENVIRONMENT QT_QPA_PLATFORM=offscreen")
      if(LABELS)
        string(APPEND script " LABELS [==[${LABELS}]==]")
      endif()
      string(APPEND script ")\n")
    endforeach()
  endif()
  file(WRITE "${CTEST_FILE}" "${script}")
endfunction()
quorvel_write_suite_tests()
