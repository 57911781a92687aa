// Cost of one save: on the main thread (serialising a fresh record and handing it to the writer),
// and to the disk (the same, then waiting for the writer's write and flushes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/core/save/Database.h"

namespace {

template <bool WaitForDisk>
void SaveFreshRecord(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("rehearsal-save-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        engine::Engine engine(engine::EngineOptions{dir});
        const game::GameData data;
        for (auto _ : state) {
            game::Database::SaveData(engine, data);
            if constexpr (WaitForDisk) engine.Prefs().Flush();
        }
        state.SetLabel(std::to_string(engine.Prefs().GetString(game::Database::Key).size()) + " bytes");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveFreshRecord<false>)->Name("SaveFreshRecordMainThread")->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFreshRecord<true>)->Name("SaveFreshRecordToDisk")->Unit(benchmark::kMicrosecond);

}  // namespace
