# The layering of the libraries, checked on every include of src/ (run by
# CTest: cmake -DQV_SOURCE_DIR=<src> -P CheckLayering.cmake).
#
# One line per folder, lowest first: the folder, then the folders it builds on
# directly (as its library's LINKS say). A folder may include its own headers
# and those of every folder it builds on, directly or through others; "*"
# stands for every folder above it but platform/ui (the program's wiring). A
# new folder adds its line above the last one.
#
# Screens sit above every data class: the forms/ subfolder of a folder may
# include the data classes of any folder, platform/ui, and the forms/ of the
# folders its own folder builds on. A data folder never includes a forms/
# folder, platform/ui or a widget header.
set(QV_LAYERS
  "platform/runtime:"
  "platform/settings: platform/runtime"
  "platform/db: platform/runtime"
  "platform/ui: platform/runtime"
  "platform/report: platform/db"
  "common: platform/db platform/settings"
  "register: common"
  "users: common"
  "taxengine: register"
  "fitness: register"
  "postreg: taxengine"
  "admin: taxengine fitness users"
  # The permit masters' writers keep a code in use through the
  # administration's one in-use guard.
  "permits: register admin"
  "auxiliary: register taxengine"
  "regentry: taxengine fitness postreg permits"
  # Printouts ask the operator (paper, printer, a copy) while they print.
  "printing: fitness taxengine platform/report platform/ui"
  "fees: postreg permits printing"
  # Reports read the register and print through the printouts' engine; the
  # receipt status hands a receipt over to the fee counter's dispose form.
  "reports: printing fees users"
  "statements: taxengine permits users printing platform/report"
  "shell: taxengine users fitness printing"
  "roadtax: taxengine permits"
  "wiring: *"
)

# Widget headers that betray a data class reaching for the screen.
set(QV_WIDGET_HEADER_REGEX
    "^(QtWidgets/.*|QWidget|QApplication|QMessageBox|QDialog|QMainWindow|QAction|QInputDialog|QAbstractButton|QPushButton|QLineEdit|QComboBox|QLabel)$")

cmake_minimum_required(VERSION 3.25)

if(NOT QV_SOURCE_DIR)
  message(FATAL_ERROR "QV_SOURCE_DIR is not set")
endif()

# ---- The table -----------------------------------------------------------

set(known)
foreach(line IN LISTS QV_LAYERS)
  string(REGEX MATCH "^([^:]+):(.*)$" _ "${line}")
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" below)
  separate_arguments(below UNIX_COMMAND "${below}")
  if(below STREQUAL "*")
    set(below ${known})
    list(REMOVE_ITEM below platform/ui)
  endif()
  set(closure)
  foreach(dep IN LISTS below)
    if(NOT dep IN_LIST known)
      message(FATAL_ERROR "Layering table: ${folder} builds on ${dep}, which is not listed above it")
    endif()
    list(APPEND closure ${dep} ${ALLOWED_${dep}})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(ALLOWED_${folder} ${closure})
  list(APPEND known ${folder})
endforeach()

# The folder of a path below src/ ("register/forms/x.h" -> register,
# "platform/db/x.h" -> platform/db); empty when it names no folder.
function(qv_folder_of path out)
  string(REGEX MATCH "^(platform/[^/]+|[^/]+)/" _ "${path}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# ---- The check -----------------------------------------------------------

file(GLOB_RECURSE sources RELATIVE "${QV_SOURCE_DIR}" "${QV_SOURCE_DIR}/*.h" "${QV_SOURCE_DIR}/*.cpp")
set(faults)
foreach(source IN LISTS sources)
  qv_folder_of("${source}" folder)
  if(NOT folder)
    continue()
  endif()
  if(NOT folder IN_LIST known)
    list(APPEND faults "${source}: the folder ${folder} has no line in the layering table")
    continue()
  endif()
  string(FIND "${source}" "/forms/" formsAt)
  set(isForms FALSE)
  if(formsAt GREATER_EQUAL 0)
    set(isForms TRUE)
  endif()

  file(STRINGS "${QV_SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)[>\"]" _ "${line}")
    set(bracket "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(bracket STREQUAL "<")
      if(NOT isForms AND NOT folder STREQUAL "platform/ui" AND header MATCHES "${QV_WIDGET_HEADER_REGEX}")
        list(APPEND faults "${source}: a data class includes the widget header <${header}>")
      endif()
      continue()
    endif()
    qv_folder_of("${header}" target)
    if(NOT target OR NOT EXISTS "${QV_SOURCE_DIR}/${header}")
      continue() # not a header of src/
    endif()
    string(FIND "${header}" "/forms/" targetFormsAt)
    set(below FALSE)
    if(target STREQUAL folder OR target IN_LIST ALLOWED_${folder})
      set(below TRUE)
    endif()
    set(reason)
    if(isForms)
      if(targetFormsAt GREATER_EQUAL 0 AND NOT below)
        set(reason "the screens of ${folder} do not build on those of ${target}")
      endif()
    elseif(targetFormsAt GREATER_EQUAL 0)
      set(reason "a data class includes a screen")
    elseif(target STREQUAL "platform/ui" AND NOT below)
      set(reason "a data class includes the forms layer")
    elseif(NOT below)
      set(reason "${folder} does not build on ${target}")
    endif()
    if(reason)
      list(APPEND faults "${source}: #include \"${header}\": ${reason}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that run the wrong way:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layering holds over ${count} files")
