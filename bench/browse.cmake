# Memory of browsing the whole catalogue: the app's scene in-process (offscreen), every
# category's grid opened, scrolled to its end and left for home; peak and back-home resident
# sizes from /proc/self/status.
tintora_glob_sources(BROWSE_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/browse)
add_executable(browse_memory_bench ${BROWSE_BENCH_SOURCES})
target_link_libraries(browse_memory_bench PRIVATE tintora_app tintora_warnings)
