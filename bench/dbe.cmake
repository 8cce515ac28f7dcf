vortiq_bench(dbe_bench vortiq_dbe SQLite::SQLite3)
