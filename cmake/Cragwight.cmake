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

# The areas of the code base, lowest first, each with the folders it holds.
# A library belongs to the area of the longest folder prefix that matches its
# folder (several prefixes of one area are separated by commas), and may depend only on libraries of its own area or lower ones;
# cragwight_check_areas() refuses anything else at configure time. The order
# and what each area holds are described at the top of docs/ARCHITECTURE.md.
set(CRAGWIGHT_AREAS
    "platform=platform"
    "core=core"
    "toolkit=toolkit"
    "services=services"
    "scenes_ui=scenes_ui"
    "integrations=integrations"
    "records=game/ids,game/save_records"
    "inventory=inventory"
    "engagement=services/daily_rewards"
    "shop=inventory/shop"
    "game=game"
    "game_presentation=game_presentation"
    "app=app")

# Sets out_rank and out_name to the area of a folder (a path below the
# repository root); rank -1 when no area holds it (tests, benchmarks).
function(_cragwight_area_of folder out_rank out_name)
  set(best_rank -1)
  set(best_name "")
  set(best_length -1)
  set(rank 0)
  foreach(entry ${CRAGWIGHT_AREAS})
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} name)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${entry}" ${after} -1 prefixes)
    string(REPLACE "," ";" prefixes "${prefixes}")
    foreach(prefix ${prefixes})
      string(LENGTH "${prefix}" length)
      if(folder STREQUAL prefix OR folder MATCHES "^${prefix}/")
        if(length GREATER best_length)
          set(best_rank ${rank})
          set(best_name ${name})
          set(best_length ${length})
        endif()
      endif()
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out_rank} ${best_rank} PARENT_SCOPE)
  set(${out_name} "${best_name}" PARENT_SCOPE)
endfunction()

# Records a library's area and its declared dependencies for the check.
function(_cragwight_register_area target deps)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  _cragwight_area_of("${folder}" rank name)
  if(rank LESS 0)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY CRAGWIGHT_AREA_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY CRAGWIGHT_AREA_RANK_${target} ${rank})
  set_property(GLOBAL PROPERTY CRAGWIGHT_AREA_NAME_${target} ${name})
  set_property(GLOBAL PROPERTY CRAGWIGHT_AREA_FOLDER_${target} ${folder})
  set_property(GLOBAL PROPERTY CRAGWIGHT_AREA_DEPS_${target} "${deps}")
endfunction()

# Called once every library is declared: fails the configuration, naming
# every offending link, when a library depends on a higher area.
function(cragwight_check_areas)
  get_property(libraries GLOBAL PROPERTY CRAGWIGHT_AREA_LIBRARIES)
  set(errors "")
  foreach(library ${libraries})
    get_property(rank GLOBAL PROPERTY CRAGWIGHT_AREA_RANK_${library})
    get_property(name GLOBAL PROPERTY CRAGWIGHT_AREA_NAME_${library})
    get_property(folder GLOBAL PROPERTY CRAGWIGHT_AREA_FOLDER_${library})
    get_property(deps GLOBAL PROPERTY CRAGWIGHT_AREA_DEPS_${library})
    foreach(dep ${deps})
      get_property(dep_rank GLOBAL PROPERTY CRAGWIGHT_AREA_RANK_${dep})
      if(NOT "${dep_rank}" STREQUAL "" AND dep_rank GREATER rank)
        get_property(dep_name GLOBAL PROPERTY CRAGWIGHT_AREA_NAME_${dep})
        get_property(dep_folder GLOBAL PROPERTY CRAGWIGHT_AREA_FOLDER_${dep})
        string(APPEND errors "\n  ${library} (${folder}, area ${name}) depends on ${dep} (${dep_folder}, area ${dep_name})")
      endif()
    endforeach()
  endforeach()
  if(errors)
    message(FATAL_ERROR "A library may depend only on its own area or lower ones "
                        "(the order is in cmake/Cragwight.cmake and docs/ARCHITECTURE.md):${errors}")
  endif()
endfunction()

# One static library per folder: every .cpp below the folder is a source
# (subfolders with a CMakeLists.txt of their own are libraries of their own,
# added here too), the repository root is the include root, and DEPS states
# what the folder may use.
function(cragwight_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _cragwight_register_area(${target} "${ARG_DEPS}")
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
  # The libraries under test keep the optimised build players get; the test
  # code itself is compiled at -O1, which takes about a third less time and
  # runs as fast for what the tests do.
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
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
