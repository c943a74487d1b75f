// Whole scenes as the player meets them, drawn by the real program: the drawing demo and the
// title screen. Each frame's main-thread CPU time (update, visit, flush) and draw calls come
// from the program's frame log; the median and 95th percentile are printed beside the goals,
// with the CPU time the program's render thread spent per frame beside them.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Frame {
    long us;
    unsigned drawCalls;
    long renderUs;
};

bool runProgram(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::vector<Frame> readLog(const fs::path& file) {
    std::vector<Frame> frames;
    std::ifstream in(file);
    Frame f{};
    while (in >> f.us >> f.drawCalls >> f.renderUs) {
        frames.push_back(f);
    }
    return frames;
}

template <class T>
T percentile(std::vector<T> values, double p) {
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

bool report(const char* scene, std::vector<Frame> frames, std::size_t keepLast) {
    if (frames.empty()) {
        std::printf("%-14s no frames logged\n", scene);
        return false;
    }
    if (frames.size() > keepLast) {
        frames.erase(frames.begin(), frames.end() - static_cast<long>(keepLast));
    }
    std::vector<long> us;
    std::vector<long> renderUs;
    std::vector<unsigned> calls;
    for (const Frame& f : frames) {
        us.push_back(f.us);
        renderUs.push_back(f.renderUs);
        calls.push_back(f.drawCalls);
    }
    std::printf(
        "%-14s %4zu frames  draw calls %u (goal <= 20)  frame CPU median %.3f ms "
        "(goal <= 0.3)  p95 %.3f ms (goal <= 0.5)\n",
        scene, frames.size(), percentile(calls, 0.5), percentile(us, 0.5) / 1000.0,
        percentile(us, 0.95) / 1000.0);
    std::printf("%-14s render thread CPU per frame median %.3f ms  p95 %.3f ms\n", "",
                percentile(renderUs, 0.5) / 1000.0, percentile(renderUs, 0.95) / 1000.0);
    return true;
}

}  // namespace

int main() {
    const std::string program = GG_GLIMMERGALLERY_BIN;
    fs::path dir = fs::temp_directory_path() / ("gg_bench_scenes_" + std::to_string(getpid()));
    fs::create_directories(dir);
    bool ok = true;

    fs::path demoLog = dir / "demo.log";
    ok = runProgram({program, "--demo", "--frames", "300", "--frame-log", demoLog.string()}) && ok;
    ok = report("demo", readLog(demoLog), 240) && ok;

    // The title screen: the splash gives way to it, then it shows for five seconds.
    fs::path script = dir / "title.txt";
    std::ofstream(script) << "wait-until scene 2 30\nwait 5\nquit\n";
    fs::path titleLog = dir / "title.log";
    ok = runProgram({program, "--headless", "--data-dir", (dir / "data").string(), "--script",
                     script.string(), "--frame-log", titleLog.string()}) &&
         ok;
    ok = report("title screen", readLog(titleLog), 240) && ok;

    std::error_code ec;
    fs::remove_all(dir, ec);
    return ok ? 0 : 1;
}
