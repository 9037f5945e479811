# Start-up and catalogue-grid benchmarks: the time from a start (loading screen of 0 s) to the
# home screen's first drawn frame, and the time until every visible cell of a 40-picture grid
# (half of them painted) shows its outline and painting, beside the floor the loading queue
# allows and a plain sequential load of the same files, all in one run.
tintora_glob_sources(SCREENS_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/screens)
add_executable(screens_bench ${SCREENS_BENCH_SOURCES})
target_link_libraries(screens_bench PRIVATE tintora_app benchmark::benchmark tintora_warnings)
target_compile_definitions(screens_bench PRIVATE TINTORA_BENCH_DATA="${TINTORA_BENCH_DATA}")
