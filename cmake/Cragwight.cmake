# The .cpp files below the current folder, leaving out every subfolder that
# has a CMakeLists.txt of its own (that subfolder is a target of its own).
function(_cragwight_own_sources out)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(owned "")
  foreach(file ${all})
    set(keep TRUE)
    foreach(list ${nested})
      get_filename_component(dir ${list} DIRECTORY)
      string(FIND "${file}" "${dir}/" at)
      if(at EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND owned ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endif()
  endforeach()
  list(SORT owned)
  set(${out} ${owned} PARENT_SCOPE)
endfunction()

# One static library per folder: every .cpp below the folder is a source
# (subfolders with a CMakeLists.txt of their own are libraries of their own,
# added here too), the repository root is the include root, and DEPS states
# what the folder may use.
function(cragwight_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _cragwight_own_sources(sources)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  cragwight_add_subfolders()
endfunction()

# One GoogleTest executable per test folder, linking the libraries it tests.
function(cragwight_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _cragwight_own_sources(sources)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "CRAGWIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# One Google Benchmark executable per file under bench/.
function(cragwight_benchmark target source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${target} ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every direct subfolder that holds a CMakeLists.txt, in name order.
function(cragwight_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Adds every folder below this one, at any depth, that holds a CMakeLists.txt;
# the trees of tests and benchmarks mirror the source layout this way.
function(cragwight_add_nested_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
