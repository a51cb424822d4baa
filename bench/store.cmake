# The event store against raw SQLite on the same rows.
add_executable(bench_store store.cpp)
target_link_libraries(bench_store PRIVATE dayspark_repositories SQLite::SQLite3 benchmark::benchmark)
dayspark_strict(bench_store)
