# Sheet importer benchmarks: reading sheets that are wide in one row only, and splitting one
# long line in the export reading, at growing sizes so that the growth shows.
tintora_glob_sources(SHEETS_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/sheets)
add_executable(sheets_bench ${SHEETS_BENCH_SOURCES})
target_link_libraries(sheets_bench PRIVATE tintora_sheets benchmark::benchmark tintora_warnings)
