// The kitchen list's rows from the shipped tables and a new save's levels:
// the work of one redraw of the list (it redraws on every level-up and every
// change of a prop while it is open).

#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "ShippedTables.h"
#include "game/config/Tables.h"
#include "game/screens/ManageView.h"

namespace {

void BM_ManageRows(benchmark::State& state) {
    const auto texts = benchsupport::ReadShippedTables();
    const std::shared_ptr<const cfg::Tables> tables = cfg::Tables::Load(benchsupport::MemoryLoader(texts));
    if (!tables) {
        state.SkipWithError("the shipped tables do not load");
        return;
    }
    ::ManageData manage;
    for (const auto& e : tables->TbEquipment().DataList()) {
        (*manage.mutable_equipments())[e.Id].set_id(e.Id);
        (*manage.mutable_equipments())[e.Id].set_level(e.Level);
    }
    for (const auto& i : tables->TbIngredient().DataList()) {
        (*manage.mutable_ingredients())[i.Id].set_id(i.Id);
        (*manage.mutable_ingredients())[i.Id].set_level(i.Level);
    }
    ::BagData bag;
    (*bag.mutable_props())[1001].set_count(300);
    size_t rows = 0;
    for (auto _ : state) {
        auto list = Chaatara::Game::MakeManageRows(*tables, manage, bag);
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ManageRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
