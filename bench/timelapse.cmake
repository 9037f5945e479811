# Time-lapse: exporting the video of a painting of 300 strokes and 40 bucket fills.
tintora_glob_sources(TIMELAPSE_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/timelapse)
add_executable(timelapse_bench ${TIMELAPSE_BENCH_SOURCES})
target_link_libraries(timelapse_bench PRIVATE tintora_video benchmark::benchmark tintora_warnings)
target_compile_definitions(timelapse_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
