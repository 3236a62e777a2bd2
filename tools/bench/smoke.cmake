# The bench at a small size, as CI runs it: a small office, a short timed run
# and a short load with kills. Times are printed and never judged; a broken
# invariant, a failed action or a load that did not keep its mix fails the
# test.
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
# is there in thousands. Few new registrations wait for approval, so that the
# load approves them all within seconds and has to go on without them.
execute_process(COMMAND "${BENCH}" --make-office "${office}" --vehicles 20000 --receipts 100000 --book-size 1000
                        --waiting 24 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the small office could not be built (${rc})")
endif()

# With each action's statements and plans: the account statement's read-back
# is planned on the workstation's own work table, along its index, with no sort.
execute_process(COMMAND "${BENCH}" --run "${office}" --iterations 20 --explain OUTPUT_VARIABLE run
                RESULT_VARIABLE rc)
message("${run}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a counter action failed in the timed run (${rc})")
endif()
string(REGEX MATCHALL "[^\n]*FROM PRNACCT WHERE RUN_ID = [^ ]+ ORDER BY fullRcptNo[^\n]*" readBack "${run}")
if(NOT readBack)
  message(FATAL_ERROR "--explain listed no read-back of the account statement's work table")
endif()
foreach(line IN LISTS readBack)
  if(line MATCHES " x[0-9]+ +SORT ")
    message(FATAL_ERROR "the work table's read-back is planned with a sort: ${line}")
  endif()
endforeach()

# Exit codes of the load: 1 an action failed, 2 an invariant broke, 4 an action
# of its mix went idle or was not done in the run's last quarter, 3 an action
# found the database busy (a matter of time on a loaded machine: reported
# only). Each action equally often, so that even on a slow machine every one
# of them comes round within the last quarter's few seconds.
execute_process(COMMAND "${BENCH}" --load "${office}" --workstations 4 --seconds 12 --kill --even
                RESULT_VARIABLE rc)
if(rc EQUAL 3)
  message(WARNING "an action found the database busy")
elseif(rc EQUAL 4)
  message(FATAL_ERROR "the load did not keep its mix to the end")
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "the load run failed (${rc})")
endif()

# A smaller office whose last payments recorded from other offices are fees
# still unpaid, which neither look-up of another office's payment can find:
# the timed run draws only payments the office holds, so no look-up fails for
# a number that was never recorded.
set(small "${WORK}/small.db")
execute_process(COMMAND "${BENCH}" --make-office "${small}" --vehicles 10000 --receipts 50000 --book-size 1000
                        --waiting 24 OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the smaller office could not be built (${rc})")
endif()
execute_process(COMMAND "${BENCH}" --run "${small}" --only other-office OUTPUT_VARIABLE run RESULT_VARIABLE rc)
message("${run}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a look-up of another office's payment failed in the timed run (${rc})")
endif()
