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
  target_precompile_headers(${name} PRIVATE
    <QtCore/QString> <QtCore/QVariant> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QList>)
endfunction()
