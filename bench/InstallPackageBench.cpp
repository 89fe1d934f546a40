// Installing a 100 MiB update package (signature check, extraction, atomic copy
// over the run directory) against `unzip -o` of the same archive into a run
// directory. Goal: within 1.2 times unzip's time.
#include "updater/install/PackageInstaller.h"
#include "updater/install/PackageSignature.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace lumora::update;

const fs::path kBase = fs::temp_directory_path() / "lumora-install-bench";

struct Package
{
    fs::path zip;
    std::string signature;
    std::string publicKey;
};

// 100 MiB in 40 files over a few folders, half text-like and half random, the
// way a program's files compress; zipped with deflate by the zip tool.
const Package& package()
{
    static const Package made = [] {
        fs::remove_all(kBase);
        const fs::path content = kBase / "content";
        std::mt19937_64 random(42);
        for (int i = 0; i < 40; ++i) {
            const fs::path file =
                content / ("dir" + std::to_string(i % 4)) / ("file" + std::to_string(i) + ".bin");
            fs::create_directories(file.parent_path());
            std::string bytes(100 * 1024 * 1024 / 40, '\0');
            for (std::size_t at = 0; at < bytes.size(); at += 8) {
                const std::uint64_t word = random();
                for (int b = 0; b < 8 && at + b < bytes.size(); ++b)
                    bytes[at + b] = at < bytes.size() / 2
                                        ? static_cast<char>(word >> (8 * b))
                                        : static_cast<char>('a' + (word >> (8 * b)) % 16);
            }
            std::ofstream(file, std::ios::binary) << bytes;
        }
        const fs::path zip = kBase / "package.zip";
        const std::string command =
            "cd '" + content.string() + "' && zip -q -r '" + zip.string() + "' .";
        if (std::system(command.c_str()) != 0)
            std::abort();
        const KeyPair keys = generateKeyPair();
        return Package{zip, signPackage(zip, keys.secretKeyHex).value(), keys.publicKeyHex};
    }();
    return made;
}

// A run directory holding an older copy of every file, as before an update.
fs::path freshRunDir()
{
    const fs::path runDir = kBase / "run";
    fs::remove_all(runDir);
    fs::create_directories(runDir);
    const std::string command =
        "cd '" + runDir.string() + "' && unzip -q -o '" + package().zip.string() + "'";
    if (std::system(command.c_str()) != 0)
        std::abort();
    std::system("sync");
    return runDir;
}

void BM_InstallPackage(benchmark::State& state)
{
    const Package& p = package();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path runDir = freshRunDir();
        const fs::path downloaded = runDir / "temp.zip";
        fs::copy_file(p.zip, downloaded);
        state.ResumeTiming();
        if (installPackage({runDir, downloaded, p.signature, p.publicKey}) !=
            InstallResult::Installed)
            state.SkipWithError("not installed");
    }
    state.SetBytesProcessed(state.iterations() * fs::file_size(p.zip));
}

void BM_UnzipO(benchmark::State& state)
{
    const Package& p = package();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path runDir = freshRunDir();
        const std::string command =
            "unzip -q -o '" + p.zip.string() + "' -d '" + runDir.string() + "'";
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(state.iterations() * fs::file_size(p.zip));
}

BENCHMARK(BM_InstallPackage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_UnzipO)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(kBase);
    return 0;
}
