# Helpers shared by every CMakeLists of the project.

# tintora_add_subdirs(a b c): adds each listed sub-folder that has a CMakeLists.txt,
# in the order given (which is the layer order), so a layer can land before its neighbours.
function(tintora_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# tintora_add_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable per module,
# run headless (offscreen Qt platform). Tests find their fixtures through the
# TINTORA_SOURCE_DIR definition, not from the environment nor __FILE__ (which the compiler
# cache turns into a relative path).
function(tintora_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main tintora_warnings)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE TINTORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tintora_glob_sources(VAR dir...): the .h and .cpp files of the given folders. Headers are
# listed too because AUTOMOC needs every Q_OBJECT header among a target's sources.
# Globbing (re-checked at build time) lets several people add files to one layer without
# touching its CMakeLists.
function(tintora_glob_sources var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# tintora_add_layer(NAME target FOLDERS dir... DEPS target...): one layer library. A layer
# whose folders hold no code yet is an interface target, so the layers above still link.
function(tintora_add_layer)
  cmake_parse_arguments(L "" "NAME" "FOLDERS;DEPS" ${ARGN})
  tintora_glob_sources(sources ${L_FOLDERS})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    tintora_glob_sources(all ${L_FOLDERS})
    add_library(${L_NAME} STATIC ${all})
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPS} PRIVATE tintora_warnings)
  else()
    add_library(${L_NAME} INTERFACE)
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
  endif()
endfunction()
