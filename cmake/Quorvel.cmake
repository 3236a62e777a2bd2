# Two precompiled headers serve every library, each built once and reused
# (REUSE_FROM) by the libraries of its kind, whose compile flags match: the Qt
# Core headers for the data libraries, and these with the Widgets and Sql
# headers the screens use for the screens libraries (a "forms" or "ui"
# folder). Reusing keeps the cost flat as libraries are added. The lists name
# the headers the code includes most, not whole modules: with GCC a header of
# the whole QtWidgets module (a 370 MB precompiled header) made each screen's
# compilation slower than none at all, the loading outweighing the parsing.
set(QV_CORE_PCH_HEADERS
  <QtCore/QString> <QtCore/QVariant> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QList>)
set(QV_FORMS_PCH_HEADERS ${QV_CORE_PCH_HEADERS}
  <QtCore/QTimer> <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QPushButton> <QtWidgets/QComboBox> <QtWidgets/QBoxLayout>
  <QtWidgets/QGridLayout> <QtWidgets/QTreeWidget> <QtSql/QSqlDatabase> <QtSql/QSqlQuery>)
foreach(kind IN ITEMS core forms)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${kind}.cpp CONTENT "// The owner of the ${kind} precompiled header.\n")
  add_library(qv_pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
  set_target_properties(qv_pch_${kind} PROPERTIES AUTOMOC OFF)
endforeach()
target_link_libraries(qv_pch_core PRIVATE Qt6::Core)
target_precompile_headers(qv_pch_core PRIVATE ${QV_CORE_PCH_HEADERS})
target_link_libraries(qv_pch_forms PRIVATE Qt6::Widgets Qt6::Sql)
target_precompile_headers(qv_pch_forms PRIVATE ${QV_FORMS_PCH_HEADERS})

# quorvel_library(NAME DIR... LINKS ...): one static library per source folder,
# its sources gathered from the folder. Every header is reached from the one
# include root src/ ("register/clsRegistration.h"), so a name can never resolve
# to another library's file of the same name.
function(quorvel_library name)
  cmake_parse_arguments(QL "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS QL_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${QL_LINKS})
  if("forms" IN_LIST QL_DIRS OR "ui" IN_LIST QL_DIRS)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Sql)
    if(QV_PCH)
      target_precompile_headers(${name} REUSE_FROM qv_pch_forms)
    endif()
  elseif(QV_PCH)
    target_precompile_headers(${name} REUSE_FROM qv_pch_core)
  endif()
endfunction()
