# The bench at a small size, as CI runs it: a small office, a short timed run
# and a short load with kills. Times are printed and never judged; a broken
# invariant or a failed action fails the test.
#   cmake -DBENCH=path/to/quorvel-bench -DWORK=scratch/folder -P smoke.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{XDG_DATA_HOME} "${WORK}/data")
set(ENV{XDG_CONFIG_HOME} "${WORK}/config")
set(office "${WORK}/office.db")

# Past one series of numbers (9996 vehicles) and through several books per
# cashier, so that a synthetic number, receipt or instrument that meets one of
# the demo office's shows here. The timed run meets every vehicle of the demo
# office first, whatever the size; at this size each kind of receipt it draws
# is there in thousands.
execute_process(COMMAND "${BENCH}" --make-office "${office}" --vehicles 20000 --receipts 100000 --book-size 1000
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the small office could not be built (${rc})")
endif()

execute_process(COMMAND "${BENCH}" --run "${office}" --iterations 20 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a counter action failed in the timed run (${rc})")
endif()

# Exit codes of the load: 1 an action failed, 2 an invariant broke, 3 an action
# found the database busy (a matter of time on a loaded machine: reported only).
execute_process(COMMAND "${BENCH}" --load "${office}" --workstations 4 --seconds 12 --kill
                RESULT_VARIABLE rc)
if(rc EQUAL 3)
  message(WARNING "an action found the database busy")
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "the load run failed (${rc})")
endif()
