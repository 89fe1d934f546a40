// Stands in for the main program in the updater's tests: records each start in
// starts.log beside itself. With --stay it keeps running until SIGTERM, like a
// main program that started the updater.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile sig_atomic_t g_terminated = 0;

void onTerminate(int)
{
    g_terminated = 1;
}

void record(const std::string& line)
{
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ofstream(dir / "starts.log", std::ios::app) << line << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    const bool stay = argc > 1 && std::string(argv[1]) == "--stay";
    if (stay)
        ::signal(SIGTERM, onTerminate);
    record(stay ? "running" : "start");
    if (!stay)
        return 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!g_terminated && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (g_terminated)
        record("terminated");
    return 0;
}
