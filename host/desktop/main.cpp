/*
 * Offers the arguments to the demo scene first, then parses them and runs the application, whose
 * result becomes the exit status. A bad command line prints the usage to stderr and gives 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DemoScene.h"
#include "DesktopApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto demo = DemoScene::runIfRequested(args)) {
        return *demo;
    }
    std::string error;
    auto commandLine = CommandLine::parse(args, error);
    if (!commandLine) {
        std::fprintf(stderr, "glimmergallery: %s\n%s", error.c_str(), CommandLine::usage());
        return 2;
    }
    if (commandLine->help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    // Checked after help, so a help request with a stray argument still prints the usage and gives
    // 0.
    if (!commandLine->extra.empty()) {
        std::fprintf(stderr, "glimmergallery: unknown argument \"%s\"\n%s",
                     commandLine->extra.front().c_str(), CommandLine::usage());
        return 2;
    }
    return DesktopApp(std::move(*commandLine)).run();
}
