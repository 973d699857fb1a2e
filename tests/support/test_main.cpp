// The test programs' entry point. Under Windows a crash in any thread ends the program at once with
// the name of the running test and the fault's address on standard error; without this the crash
// handler of the host would start a debugger and the run would hang until the runner's time-out,
// while the brief output (held in a buffer) would never say which test it was.
#include <gtest/gtest.h>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

namespace {

LONG WINAPI AbsturzMelden(EXCEPTION_POINTERS* info) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const EXCEPTION_RECORD* rec = info ? info->ExceptionRecord : nullptr;
    std::fflush(stdout);
    std::fprintf(stderr, "\n*** crash 0x%08lx at %p (thread %lu) during %s.%s\n",
                 rec ? static_cast<unsigned long>(rec->ExceptionCode) : 0ul, rec ? rec->ExceptionAddress : nullptr,
                 static_cast<unsigned long>(GetCurrentThreadId()), test ? test->test_suite_name() : "(no test)",
                 test ? test->name() : "");
    if (rec && rec->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && rec->NumberParameters >= 2) {
        std::fprintf(stderr, "*** %s access to %p\n", rec->ExceptionInformation[0] ? "write" : "read",
                     reinterpret_cast<void*>(rec->ExceptionInformation[1]));
    }
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(AbsturzMelden);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
