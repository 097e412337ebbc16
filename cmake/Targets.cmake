# poker_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
# Makes poker_<name> from every source in and below the current folder, but a main.cpp.
function(poker_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(poker_${name} STATIC ${sources})
  target_include_directories(poker_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(poker_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# poker_tests(<folder> <libraries>)
# Makes <last name of folder>_tests from the sources in and below tests/<folder>. CTest runs each test in a process
# of its own.
function(poker_tests folder)
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
