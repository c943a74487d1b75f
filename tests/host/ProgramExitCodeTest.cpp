#include <signal.h>

#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

// Wait statuses as waitpid() gives them.
int exitedWith(int code) {
    return (code & 0xff) << 8;
}
int killedBy(int sig) {
    return sig & 0x7f;
}

const char* kTracer =
    "Tracer caught signal 11: addr=0x1130\n"
    "==2907==LeakSanitizer has encountered a fatal error.\n";

}  // namespace

TEST(ProgramExitCodeTest, TheScriptsOutcomeStandsOnlyWhenTheLeakTracerItselfCrashed) {
    const std::string ended0 = "glimmergallery: script ended with code 0\n";
    const std::string ended1 = "glimmergallery: script ended with code 1\n";
    struct Case {
        int status;
        std::string errors;
        int expected;
    } cases[] = {
        {exitedWith(0), "", 0},
        {exitedWith(3), ended0, 3},
        {killedBy(SIGABRT), ended0 + kTracer, 0},
        {killedBy(SIGABRT), ended1 + kTracer, 1},
        // The tracer crashed before the script had finished.
        {killedBy(SIGABRT), kTracer, -1},
        // A real report (a leak or a memory fault) is never excused.
        {killedBy(SIGABRT),
         ended0 + "==1==ERROR: AddressSanitizer: heap-use-after-free\n" + kTracer, -1},
        {killedBy(SIGABRT), ended0 + "==1==ERROR: LeakSanitizer: detected memory leaks\n", -1},
        {killedBy(SIGKILL), ended0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(programExitCode(c.status, c.errors), c.expected) << c.errors;
    }
}
