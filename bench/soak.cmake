# Memory soak: the real app (offscreen) opens 60 different pictures in turn, paints each and
# leaves it through Done; reports the resident size after each picture, the peak after 5 and
# after 60, and the final size. A plain program (one run is the measurement).
tintora_glob_sources(SOAK_BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/soak)
add_executable(soak_bench ${SOAK_BENCH_SOURCES})
target_link_libraries(soak_bench PRIVATE tintora_app tintora_warnings)
