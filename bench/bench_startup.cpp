// Start-up, quit and memory of the real program beside a bare SDL window with the same GL
// context: process start to the first frame shown (with a fresh data folder and with the
// one the first run left), to the login scene, quitting from the title screen to the
// process's end, and the peak RSS of a run that shows the title screen for five seconds.
// Medians of seven runs each, the peer's runs taking turns with the program's.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int RUNS = 7;
constexpr char BARE_FLAG[] = "--bare-window";

long long monotonicUs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

struct Run {
    bool ok = false;
    long long startUs = 0;  // just before the fork
    long long endUs = 0;    // when the process had ended
    long maxRssKb = 0;
};

Run runProgram(const std::vector<std::string>& args) {
    Run run;
    run.startUs = monotonicUs();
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
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        run.endUs = monotonicUs();
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.maxRssKb = usage.ru_maxrss;
    }
    return run;
}

std::map<std::string, long long> readMarks(const fs::path& file) {
    std::map<std::string, long long> marks;
    std::ifstream in(file);
    std::string name;
    long long us = 0;
    while (in >> name >> us) {
        marks[name] = us;
    }
    return marks;
}

double median(std::vector<double> v) {
    if (v.empty()) {
        return -1.0;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The peer: a window and context as the game asks for them, one cleared frame shown.
int bareWindow(const char* markFile) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    if (!clearColor || !clear) {
        return 1;
    }
    clearColor(0.f, 0.f, 0.f, 1.f);
    clear(0x00004000 | 0x00000100 | 0x00000400);  // colour, depth, stencil
    SDL_GL_SwapWindow(window);
    std::ofstream(markFile) << "first_frame " << monotonicUs() << "\n";
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], BARE_FLAG) == 0) {
        return bareWindow(argv[2]);
    }
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string program = GG_GLIMMERGALLERY_BIN;
    fs::path dir = fs::temp_directory_path() / ("gg_bench_startup_" + std::to_string(getpid()));
    fs::create_directories(dir);
    bool ok = true;

    // The title screen shows for five seconds, then the script quits. The sign-in the
    // desktop host simulates is made instant, so the login measures the program alone.
    fs::path script = dir / "title.txt";
    std::ofstream(script) << "wait-until scene 2 30\nwait 5\nquit\n";
    // The peer and the program take turns, so a change in the machine's load meets both.
    std::vector<double> bareStart, bareRss, freshStart, warmStart, login, quit, rss;
    for (int i = 0; i < RUNS; ++i) {
        fs::path marks = dir / ("bare" + std::to_string(i));
        Run r = runProgram({self, BARE_FLAG, marks.string()});
        auto m = readMarks(marks);
        if (!r.ok || !m.count("first_frame")) {
            std::printf("bare window run %d failed\n", i);
            ok = false;
        } else {
            bareStart.push_back((m["first_frame"] - r.startUs) / 1000.0);
            bareRss.push_back(r.maxRssKb / 1024.0);
        }
        fs::path data = dir / ("data" + std::to_string(i));
        fs::create_directories(data);
        std::ofstream(data / "settings.json") << "{\"sign_in_delay\": 0}\n";
        for (bool fresh : {true, false}) {
            marks = dir / ("game" + std::to_string(i) + (fresh ? "fresh" : "warm"));
            r = runProgram({program, "--headless", "--data-dir", data.string(), "--script",
                            script.string(), "--startup-log", marks.string()});
            m = readMarks(marks);
            if (!r.ok || !m.count("first_frame") || !m.count("login") || !m.count("quit")) {
                std::printf("game run %d failed\n", i);
                ok = false;
                continue;
            }
            (fresh ? freshStart : warmStart).push_back((m["first_frame"] - r.startUs) / 1000.0);
            login.push_back((m["login"] - r.startUs) / 1000.0);
            quit.push_back((r.endUs - m["quit"]) / 1000.0);
            rss.push_back(r.maxRssKb / 1024.0);
        }
    }

    const double bare = median(bareStart);
    const double bareMb = median(bareRss);
    std::printf("bare SDL window + GL  first frame %.1f ms  peak RSS %.1f MB\n", bare, bareMb);
    std::printf(
        "first splash frame    %.1f ms fresh data folder (%.2fx bare), %.1f ms warm "
        "(%.2fx bare)  goal <= 2x\n",
        median(freshStart), median(freshStart) / bare, median(warmStart), median(warmStart) / bare);
    std::printf("login scene shown     %.1f ms\n", median(login));
    std::printf("quit                  %.1f ms  goal <= 300\n", median(quit));
    std::printf("peak RSS, title       %.1f MB  (bare + %.1f MB)  goal <= bare + 40 MB\n",
                median(rss), median(rss) - bareMb);

    std::error_code ec;
    fs::remove_all(dir, ec);
    return ok ? 0 : 1;
}
