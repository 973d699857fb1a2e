// As the program does first thing, the window table hands its rows to the window set before any test
// asks for one of the program's windows.
#include <gtest/gtest.h>

#include "shell/start/programmfenster_win.h"

namespace tx::shell {
namespace {

class FensterTabelleUmgebung : public ::testing::Environment {
public:
    void SetUp() override { FensterTabelleEinrichten(); }
};

const auto* const kUmgebung = ::testing::AddGlobalTestEnvironment(new FensterTabelleUmgebung);

}  // namespace
}  // namespace tx::shell
