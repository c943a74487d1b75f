/*
 * Reads the command line into one options object, runs the generator once and prints how many
 * items of each kind it made. Counts go to stdout, usage and errors to stderr. The exit code is 0
 * on success, 1 when the run throws a standard exception and 2 for a bad command line.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "assetkit/Generator.h"

namespace {

void usage() {
    std::fprintf(
        stderr,
        "usage: assetkit --resources DIR --content DIR [--work DIR] [--version V]\n"
        "                [--manifest FILE] [--contact-sheet FILE] [--seed N] [--jobs N]\n");
}

}  // namespace

int main(int argc, char** argv) {
    assetkit::GeneratorOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value so that the loop doesn't read it as an option, which is why the
        // capture is by reference. It takes whatever follows, even text starting with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--resources") {
            o.resources = value();
        } else if (a == "--content") {
            o.content = value();
        } else if (a == "--work") {
            o.work = value();
        } else if (a == "--version") {
            o.version = value();
        } else if (a == "--manifest") {
            o.manifest = value();
        } else if (a == "--contact-sheet") {
            o.contactSheet = value();
        } else if (a == "--seed") {
            // Parsing stops at the first character that doesn't fit, so 12abc gives 12 and abc
            // gives 0.
            o.seed = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--jobs") {
            o.jobs = std::atoi(value().c_str());
        } else {
            usage();
            return 2;
        }
    }
    if (o.resources.empty() || o.content.empty()) {
        usage();
        return 2;
    }
    try {
        assetkit::GeneratorReport r = assetkit::Generator::run(o);
        int total = 0;
        for (const auto& [kind, n] : r.counts) {
            std::printf("  %-15s %d\n", kind.c_str(), n);
            total += n;
        }
        std::printf("assetkit: %d items in %.1f s\n", total, r.seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetkit: %s\n", e.what());
        return 1;
    }
    return 0;
}
