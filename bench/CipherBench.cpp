// Throughput of the enciphered container: a 10 MB content written with the
// project key to a memory copy, read back from it, and the bare cipher.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "storage/AppData.h"
#include "storage/FileCipher.h"
#include "storage/ProjectKey.h"

namespace quintrel {
namespace {

constexpr std::int32_t kContentBytes = 10 * 1024 * 1024;

std::vector<std::uint8_t> Payload() {
  std::vector<std::uint8_t> bytes(kContentBytes);
  std::mt19937 random(403);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// The file image of the payload, as Finish writes it.
void Write(const std::vector<std::uint8_t>& payload, TMKMemoryStream& copy) {
  TAppData data("");
  data.SetKey(ProjectCipherKey());
  data.StartWriting(kProjectSignature);
  data.Exchange(const_cast<std::uint8_t*>(payload.data()), kContentBytes);
  static_cast<void>(data.Finish(&copy));  // into memory only: nothing can stop it
}

void BM_ContainerEncipher(benchmark::State& state) {
  const auto payload = Payload();
  TMKMemoryStream copy;
  for (auto _ : state) {
    Write(payload, copy);
    benchmark::DoNotOptimize(copy.Data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{kContentBytes});
}

void BM_ContainerDecipher(benchmark::State& state) {
  const auto payload = Payload();
  TMKMemoryStream copy;
  Write(payload, copy);
  const std::span<const std::uint8_t> file(copy.Data(), copy.Size());
  const std::string key = ProjectCipherKey();
  for (auto _ : state) {
    TAppData data("");
    data.SetKey(key);
    if (!data.LoadFromBytes(file, kProjectSignature)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(data.Stream().Data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{kContentBytes});
}

// The cipher alone, for comparison with other Blowfish implementations.
void BM_BlowfishEcb(benchmark::State& state) {
  auto buffer = Payload();
  TFileCipher cipher;
  cipher.SetKey(ProjectCipherKey());
  for (auto _ : state) {
    cipher.Encipher(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{kContentBytes});
}

BENCHMARK(BM_ContainerEncipher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContainerDecipher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlowfishEcb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintrel

BENCHMARK_MAIN();
