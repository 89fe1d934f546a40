// SPDX-License-Identifier: GPL-3.0-or-later
// Installing a 100 MiB update package over a run directory that holds older
// copies of its files, three ways in the same run:
//   journaled  Lumora's installation: signature check, unpacking into a scratch
//              folder, files and journal synced to disk, backups, renames;
//   plain      the same check, unpacking and renames without journal, syncs or
//              backups, as the installation was before the journal;
//   unzip -o   the zip tool unpacking the same archive over the run directory.
// Goals: journaled within 1.3 times plain, and within 1.2 times unzip -o.
#include "updater/install/PackageInstaller.h"
#include "updater/install/PackageSignature.h"
#include "updater/install/ZipExtractor.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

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

// A run directory holding an older copy of every file, as before an update,
// with the downloaded package in it; all of it on disk before timing starts.
fs::path freshRunDir()
{
    const fs::path runDir = kBase / "run";
    fs::remove_all(runDir);
    fs::create_directories(runDir);
    const std::string command =
        "cd '" + runDir.string() + "' && unzip -q -o '" + package().zip.string() + "'";
    if (std::system(command.c_str()) != 0)
        std::abort();
    // Only a wait for the writeback: what it returns changes nothing.
    [[maybe_unused]] const int synced = std::system("sync");
    fs::copy_file(package().zip, runDir / "temp.zip");
    return runDir;
}

bool plainInstall(const fs::path& runDir)
{
    const Package& p = package();
    const fs::path downloaded = runDir / "temp.zip";
    if (verifyPackageSignature(downloaded, p.signature, p.publicKey) != SignatureCheck::Valid)
        return false;
    const fs::path scratch = runDir / "temp";
    if (extractArchive(downloaded, scratch).result != ExtractResult::Ok)
        return false;
    for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path target = runDir / entry.path().lexically_relative(scratch);
        fs::create_directories(target.parent_path());
        if (std::rename(entry.path().c_str(), target.c_str()) != 0)
            return false;
    }
    fs::remove_all(scratch);
    fs::remove(downloaded);
    return true;
}

void BM_JournaledInstall(benchmark::State& state)
{
    const Package& p = package();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path runDir = freshRunDir();
        state.ResumeTiming();
        if (installPackage({runDir, runDir / "temp.zip", p.signature, p.publicKey}) !=
            InstallResult::Installed)
            state.SkipWithError("not installed");
    }
}

void BM_PlainInstall(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path runDir = freshRunDir();
        state.ResumeTiming();
        if (!plainInstall(runDir))
            state.SkipWithError("not installed");
    }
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
}

BENCHMARK(BM_JournaledInstall)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainInstall)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UnzipO)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The console's table, then the medians side by side.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double journaled = m_medians["BM_JournaledInstall"];
        const double plain = m_medians["BM_PlainInstall"];
        const double unzip = m_medians["BM_UnzipO"];
        if (journaled <= 0 || plain <= 0 || unzip <= 0)
            return;
        std::printf(
            "\nmedians: journaled install %.0f ms, plain install %.0f ms, unzip -o %.0f ms\n",
            journaled, plain, unzip);
        std::printf("journaled / plain = %.2f (goal: at most 1.3)\n", journaled / plain);
        std::printf("journaled / unzip -o = %.2f (goal: at most 1.2)\n", journaled / unzip);
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char** argv)
{
    // The repetitions of the three take turns, so that the load of the
    // machine weighs on each alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(kBase);
    return 0;
}
