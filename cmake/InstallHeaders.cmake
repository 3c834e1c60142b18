# Run at install time (component Development): installs the chart library's
# headers under <prefix>/<QM_HEADER_DESTINATION>: those a program includes,
# standing in each part's folder (kit/base/Color.h, charts/pie/PieChart.h),
# and the few internal headers they include themselves (kit/ui/engine/...),
# followed from include to include as the sources stand at install time.
# Nothing else of the layers' insides (the engine's other headers, the
# raster painting) is installed: it is no part of what programs use.
#
# Set before it runs: QM_SOURCE_DIR, QM_HEADER_FOLDERS (the parts' folders),
# QM_HEADER_DESTINATION.

cmake_policy(VERSION 3.25)

set(queue "")
foreach(folder IN LISTS QM_HEADER_FOLDERS)
  file(GLOB public RELATIVE ${QM_SOURCE_DIR} ${QM_SOURCE_DIR}/${folder}/*.h)
  list(APPEND queue ${public})
endforeach()
set(headers "")
while(queue)
  list(POP_FRONT queue header)
  if(header IN_LIST headers)
    continue()
  endif()
  if(NOT EXISTS ${QM_SOURCE_DIR}/${header})
    message(FATAL_ERROR "${header}, included by an installed header, is not in ${QM_SOURCE_DIR}")
  endif()
  list(APPEND headers ${header})
  file(STRINGS ${QM_SOURCE_DIR}/${header} includes REGEX "^#include \"(kit|charts)/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND queue ${included})
  endforeach()
endwhile()

list(SORT headers)
foreach(header IN LISTS headers)
  get_filename_component(folder ${header} DIRECTORY)
  file(INSTALL ${QM_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_PREFIX}/${QM_HEADER_DESTINATION}/${folder})
endforeach()
