# Painting engine benchmarks: the region-clipped full-layer stamp against a memcpy of the
# layer, dabs along a long stroke (side by side with libmypaint's default brush on its
# tiled surface when libmypaint is found), undo and redo of a full-layer stroke, and the
# history size of 100 strokes. libmypaint is used only here and only when found.
pkg_check_modules(MYPAINT QUIET IMPORTED_TARGET libmypaint)
tintora_glob_sources(PAINT_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/paint)
if(NOT MYPAINT_FOUND)
  list(FILTER PAINT_BENCH_SOURCES EXCLUDE REGEX "MyPaint")
endif()
add_executable(paint_bench ${PAINT_BENCH_SOURCES})
target_link_libraries(paint_bench PRIVATE tintora_engine benchmark::benchmark tintora_warnings)
target_compile_definitions(paint_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
if(MYPAINT_FOUND)
  target_link_libraries(paint_bench PRIVATE PkgConfig::MYPAINT)
endif()
