# One library per area folder under src/, and one test binary per area under
# tests/. Files are globbed so adding a class needs no edit here.
#
# Areas are OBJECT libraries so every translation unit reaches the final link:
# types register themselves by name from static initialisers, which a static
# archive would silently drop when nothing references them. Each executable
# therefore links the objects of its area and of every area below it.
set(VIALMIX_ALL_AREAS "")

function(vialmix_area name)
  set(deps ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(vialmix_${name} OBJECT ${sources})
  target_include_directories(vialmix_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(vialmix_${name} PRIVATE ${VIALMIX_WARNINGS})
  target_compile_definitions(vialmix_${name} PUBLIC VIALMIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VIALMIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  foreach(dep ${deps})
    target_link_libraries(vialmix_${name} PUBLIC vialmix_${dep})
  endforeach()
  set(VIALMIX_AREA_CLOSURE_${name} vialmix_${name})
  foreach(dep ${deps})
    list(APPEND VIALMIX_AREA_CLOSURE_${name} vialmix_${dep})
  endforeach()
  set(VIALMIX_AREA_CLOSURE_${name} ${VIALMIX_AREA_CLOSURE_${name}} PARENT_SCOPE)
  list(PREPEND VIALMIX_ALL_AREAS vialmix_${name})
  set(VIALMIX_ALL_AREAS ${VIALMIX_ALL_AREAS} PARENT_SCOPE)

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  if(tests)
    add_executable(test_${name} ${tests})
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${name} PRIVATE ${VIALMIX_AREA_CLOSURE_${name}}
      GTest::gtest GTest::gtest_main GTest::gmock)
    set_property(GLOBAL APPEND PROPERTY VIALMIX_TEST_TARGETS test_${name})
    target_compile_options(test_${name} PRIVATE ${VIALMIX_WARNINGS})

    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endfunction()

# A few lower-level pieces of the later areas (the resource wallets, the extra
# analytics parameters, the sound entries) are used by gameplay and the
# screens, so tests link every area's objects once all areas are declared.
function(vialmix_link_tests_to_all_areas)
  get_property(targets GLOBAL PROPERTY VIALMIX_TEST_TARGETS)
  foreach(t ${targets})
    target_link_libraries(${t} PRIVATE ${VIALMIX_ALL_AREAS})
  endforeach()
endfunction()
