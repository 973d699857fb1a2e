// The test programs' entry point.
// - Under Windows a crash in any thread ends the program at once with the name of the running test and
//   the fault's address on standard error; without this the crash handler of the host would start a
//   debugger and the run would hang until the runner's time-out, while the brief output (held in a
//   buffer) would never say which test it was.
// - A watchdog ends the program when one test runs longer than its limit (TX_TEST_LIMIT seconds, 120 by
//   default), naming the test; a hung test would otherwise cost the runner's whole time-out and hide
//   which test it was.
// - The folders the tests made in the temporary folder are removed after the last test, and those that
//   earlier test programs left behind (ended by the watchdog or a crash) before the first; left there,
//   the copies of the program folder filled the disk over many runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "support/testbin.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

[[noreturn]] void SofortBeenden(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
#endif
    std::_Exit(code);
}

#ifdef _WIN32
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
    SofortBeenden(3);
}
#endif

// What the watchdog knows of the running test. Never freed: the watchdog's thread reads it until the
// program's very end, after gtest has deleted its listeners.
struct Wache {
    std::mutex m;
    std::string name;
    std::chrono::steady_clock::time_point beginn;
    bool laeuft = false;
};
Wache* gWache = nullptr;

void Wachen(Wache* w, std::chrono::seconds grenze) {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        std::lock_guard<std::mutex> sperre(w->m);
        if (!w->laeuft || std::chrono::steady_clock::now() - w->beginn < grenze) continue;
        std::fflush(stdout);
        std::fprintf(stderr, "\n*** %s did not end within %lld s: test program ended by the watchdog\n",
                     w->name.c_str(), static_cast<long long>(grenze.count()));
        SofortBeenden(4);
    }
}

class Wachhund : public ::testing::EmptyTestEventListener {
public:
    explicit Wachhund(Wache* w) : w_(w) {}
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard<std::mutex> sperre(w_->m);
        w_->name = std::string(info.test_suite_name()) + "." + info.name();
        w_->beginn = std::chrono::steady_clock::now();
        w_->laeuft = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard<std::mutex> sperre(w_->m);
        w_->laeuft = false;
    }

private:
    Wache* w_;
};

std::chrono::seconds Grenze() {
    const char* wert = std::getenv("TX_TEST_LIMIT");
    const long s = wert ? std::strtol(wert, nullptr, 10) : 0;
    return std::chrono::seconds(s > 0 ? s : 120);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(AbsturzMelden);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    gWache = new Wache;
    std::thread(Wachen, gWache, Grenze()).detach();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Wachhund(gWache));
    tx::test::AlteTempOrdnerEntfernen(std::chrono::hours(6));
    const int ergebnis = RUN_ALL_TESTS();
    tx::test::TempOrdnerEntfernen();
    return ergebnis;
}
