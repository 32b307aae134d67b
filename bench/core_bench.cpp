// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the encoding stages on random bytes, and of coreutils base64 on the
// same bytes in the same run.
#include "MemoryTuning.h"
#include "Stages.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

namespace {

const std::string& RandomBytes(std::size_t size)
{
    static std::map<std::size_t, std::string> cache;
    std::string& bytes = cache[size];
    if (bytes.size() != size) {
        std::mt19937_64 random(size);
        bytes.resize(size);
        for (char& byte : bytes)
            byte = static_cast<char>(random());
    }
    return bytes;
}

// Everything the window shows for one text, as its buttons run it: hex codes
// and bits, both in grouped form, the padded bits in 6-bit groups, and the
// Base64 code with its marks.
void RunEveryStage(WorkingState& state, const std::string& input)
{
    Convert(state, input);
    benchmark::DoNotOptimize(HexTextIn(state, TextForm::Grouped));
    benchmark::DoNotOptimize(BitTextIn(state, TextForm::Grouped));
    benchmark::DoNotOptimize(EncodeBase64(state, true));
    benchmark::DoNotOptimize(state.Base64String.data());
}

// Every text is new memory, as on the first click of a run.
void BM_Pipeline(benchmark::State& benchState)
{
    const std::string& input = RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    for (auto _ : benchState) {
        WorkingState state;
        RunEveryStage(state, input);
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

// The working state's texts reused, as they are from one conversion to the next.
void BM_PipelineReusingTexts(benchmark::State& benchState)
{
    const std::string& input = RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    WorkingState state;
    RunEveryStage(state, input); // the first run takes the memory that the measured runs reuse
    for (auto _ : benchState)
        RunEveryStage(state, input);
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_HexCodes(benchmark::State& benchState)
{
    const std::string& input = RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    for (auto _ : benchState) {
        WorkingState state;
        benchmark::DoNotOptimize(BuildHexText(state, input).data());
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_BitPattern(benchmark::State& benchState)
{
    WorkingState source;
    BuildHexText(source, RandomBytes(static_cast<std::size_t>(benchState.range(0))));
    for (auto _ : benchState) {
        WorkingState state;
        state.HexString = source.HexString;
        benchmark::DoNotOptimize(BuildBitText(state).data());
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_GroupBits(benchmark::State& benchState)
{
    WorkingState state;
    Convert(state, RandomBytes(static_cast<std::size_t>(benchState.range(0))));
    for (auto _ : benchState)
        benchmark::DoNotOptimize(BitTextIn(state, TextForm::Grouped));
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_EncodeSixBitGroups(benchmark::State& benchState)
{
    WorkingState state;
    Convert(state, RandomBytes(static_cast<std::size_t>(benchState.range(0))));
    PadIntoSixBitGroups(state);
    for (auto _ : benchState)
        benchmark::DoNotOptimize(BuildBase64Text(state, true).data());
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

// coreutils base64 -w0 on the same bytes, process start included.
void BM_CoreutilsBase64(benchmark::State& benchState)
{
    const auto path = std::filesystem::temp_directory_path() / ("base64-werkstatt-bench-" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary) << RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    const std::string command = "base64 -w0 " + path.string() + " > /dev/null";
    for (auto _ : benchState) {
        if (std::system(command.c_str()) != 0)
            benchState.SkipWithError("base64 failed");
    }
    std::filesystem::remove(path);
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

constexpr std::int64_t kSizes[] = {7021, 100'000, 1'000'000, 10'000'000};

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (const std::int64_t size : kSizes)
        benchmark->Arg(size);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Pipeline)->Apply(Sizes);
BENCHMARK(BM_PipelineReusingTexts)->Apply(Sizes);
BENCHMARK(BM_HexCodes)->Apply(Sizes);
BENCHMARK(BM_BitPattern)->Apply(Sizes);
BENCHMARK(BM_GroupBits)->Apply(Sizes);
BENCHMARK(BM_EncodeSixBitGroups)->Apply(Sizes);
BENCHMARK(BM_CoreutilsBase64)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
