# Brush benchmarks: a scripted stroke of every tool through the whole painting path (input,
# stroke, masker, paint layer) on the 2048 line art, as a ratio to a 16 MiB memcpy measured
# in the same run, and the bucket's first and second tap.
tintora_glob_sources(BRUSHES_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/brushes)
add_executable(brushes_bench ${BRUSHES_BENCH_SOURCES})
target_link_libraries(brushes_bench PRIVATE tintora_painting benchmark::benchmark tintora_warnings)
target_compile_definitions(brushes_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")

# The brush sheet (docs/brush-sheet.png): one stroke of every tool in the --paint-debug
# view's scene, with the brush list's tools and masking, shot from the view widget.
#   build/<dir>/bin/brush_sheet docs/brush-sheet.png
tintora_glob_sources(BRUSH_SHEET_SOURCES ${CMAKE_CURRENT_LIST_DIR}/brushes/sheet)
add_executable(brush_sheet ${BRUSH_SHEET_SOURCES})
target_link_libraries(brush_sheet PRIVATE tintora_paintdebug tintora_painting Qt6::Widgets tintora_warnings)
