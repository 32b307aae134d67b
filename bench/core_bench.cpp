// Speed of the encoding stages on random bytes, and of coreutils base64 on the
// same bytes in the same run.
#include "Base64Stage.h"
#include "HexConversion.h"
#include "InsertSeparators.h"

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

std::string Grouped(const std::string& text, unsigned period)
{
    std::string copy = WorkingCopy(text, period);
    std::uint64_t workLength = copy.size();
    InsertSeparators(copy, period, workLength);
    return copy;
}

// Everything the window shows for one text: hex codes and bits in both forms,
// the padded bits in 6-bit groups, and the Base64 code with its marks. Every
// text is new memory, as on the first click of a run.
void BM_Pipeline(benchmark::State& benchState)
{
    const std::string& input = RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    for (auto _ : benchState) {
        WorkingState state;
        state.InputCharCount = input.size();
        AppendHexCodes(state, input);
        AppendBitPattern(state, state.HexString);
        benchmark::DoNotOptimize(Grouped(state.HexString, 3));
        benchmark::DoNotOptimize(Grouped(state.BitString, 9));
        PadToSixBits(state);
        benchmark::DoNotOptimize(Grouped(state.BitString, 7));
        EncodeSixBitGroups(state);
        AppendPaddingMarks(state);
        benchmark::DoNotOptimize(state.Base64String.data());
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

// The same, with the texts of the previous run reused, as the working state's
// texts are from one conversion to the next.
void BM_PipelineReusingTexts(benchmark::State& benchState)
{
    const std::string& input = RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    WorkingState state;
    std::string groupedHex;
    std::string groupedBits;
    std::string groupedSixBits;
    const auto group = [](std::string& copy, const std::string& text, unsigned period) {
        copy.assign(text);
        std::uint64_t workLength = copy.size();
        InsertSeparators(copy, period, workLength);
        benchmark::DoNotOptimize(copy.data());
    };
    const auto run = [&] {
        state.InputCharCount = input.size();
        state.HexString.clear();
        AppendHexCodes(state, input);
        state.BitString.clear();
        AppendBitPattern(state, state.HexString);
        group(groupedHex, state.HexString, 3);
        group(groupedBits, state.BitString, 9);
        PadToSixBits(state);
        group(groupedSixBits, state.BitString, 7);
        EncodeSixBitGroups(state);
        AppendPaddingMarks(state);
        benchmark::DoNotOptimize(state.Base64String.data());
    };
    run(); // the first run takes the memory that the measured runs reuse
    for (auto _ : benchState)
        run();
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_HexCodes(benchmark::State& benchState)
{
    const std::string& input = RandomBytes(static_cast<std::size_t>(benchState.range(0)));
    for (auto _ : benchState) {
        WorkingState state;
        AppendHexCodes(state, input);
        benchmark::DoNotOptimize(state.HexString.data());
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_BitPattern(benchmark::State& benchState)
{
    WorkingState source;
    AppendHexCodes(source, RandomBytes(static_cast<std::size_t>(benchState.range(0))));
    for (auto _ : benchState) {
        WorkingState state;
        AppendBitPattern(state, source.HexString);
        benchmark::DoNotOptimize(state.BitString.data());
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_GroupBits(benchmark::State& benchState)
{
    WorkingState state;
    AppendHexCodes(state, RandomBytes(static_cast<std::size_t>(benchState.range(0))));
    AppendBitPattern(state, state.HexString);
    for (auto _ : benchState)
        benchmark::DoNotOptimize(Grouped(state.BitString, 9));
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

void BM_EncodeSixBitGroups(benchmark::State& benchState)
{
    WorkingState state;
    AppendHexCodes(state, RandomBytes(static_cast<std::size_t>(benchState.range(0))));
    AppendBitPattern(state, state.HexString);
    PadToSixBits(state);
    for (auto _ : benchState) {
        EncodeSixBitGroups(state);
        benchmark::DoNotOptimize(state.Base64String.data());
    }
    benchState.SetBytesProcessed(benchState.iterations() * benchState.range(0));
}

// coreutils base64 -w0 on the same bytes, process start included.
void BM_CoreutilsBase64(benchmark::State& benchState)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("base64-werkstatt-bench-" + std::to_string(::getpid()));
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

BENCHMARK_MAIN();
