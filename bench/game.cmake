# The painting screen's frame while a stroke is drawn: one frame of the loop (input, the
# brush, the masker, view navigation, the screen's own update) plus the redraw of the whole
# window (scene view and panels), at two window sizes, on the 2048 line art zoomed in and
# rotated; median and 99th percentile as ratios to a 16 MiB memcpy of the same run.
tintora_glob_sources(GAME_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/game)
add_executable(game_bench ${GAME_BENCH_SOURCES})
target_link_libraries(game_bench PRIVATE tintora_screens benchmark::benchmark tintora_warnings)
target_compile_definitions(game_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
