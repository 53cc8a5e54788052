// What a user waits for on the welcome window: the password check of a login (argon2id at our
// cost, goal at most 400 ms) and the refresh of a list of 300 users, each row with the last login
// read from the user's settings file (goal at most 50 ms).
#include "console/ConsoleModel.h"
#include "console/WelcomeView.h"
#include "core/Clock.h"
#include "platform/native/SodiumPasswordHasher.h"
#include "ui/UserList.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace krn {
namespace {

void passwordCheck(benchmark::State& state) {
    const SodiumPasswordHasher hasher;
    const auto stored = hasher.hash("123456789");
    if (!stored) {
        state.SkipWithError("libsodium made no hash");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(hasher.verify(*stored, "123456789"));
}
BENCHMARK(passwordCheck)->Unit(benchmark::kMillisecond);

// 300 user folders, Cyrillic names, each with its settings file.
class ThreeHundredUsers : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        std::filesystem::remove_all(m_root);
        m_model.emplace(m_clock, m_root);
        for (int i = 0; i < 300; ++i) {
            const auto folder =
                m_model->paths.users / std::filesystem::u8path("Лаборант " + std::to_string(i));
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "user_parameters.ini")
                << "[KRN USER Parameters]\r\nLastEnter=05.03.2013 14:07:05\r\n";
        }
    }
    void TearDown(const benchmark::State&) override {
        m_model.reset();
        std::filesystem::remove_all(m_root);
    }

protected:
    const std::filesystem::path m_root = std::filesystem::temp_directory_path() / "krn_users_bench";
    SystemClock m_clock;
    std::optional<ConsoleModel> m_model;
};

BENCHMARK_DEFINE_F(ThreeHundredUsers, listRefresh)(benchmark::State& state) {
    UserList list;
    for (auto _ : state)
        list.showRows(userListRows(*m_model), "Лаборант 150");
    state.counters["rows"] = list.count();
}
BENCHMARK_REGISTER_F(ThreeHundredUsers, listRefresh)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace krn

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
