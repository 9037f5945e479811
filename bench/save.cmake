# Saved-state benchmarks: rendering the saved record as text, a whole save pass (crash-safe
# write included) side by side with a plain in-place write of the same bytes, and loading the
# palette asset (every gradient and pattern texture decoded) at start-up.
tintora_glob_sources(SAVE_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/save)
add_executable(save_bench ${SAVE_BENCH_SOURCES})
target_link_libraries(save_bench PRIVATE tintora_save benchmark::benchmark tintora_warnings)
