// Starting and stopping the input hooks; kind 0 is the keyboard hook, 1 the mouse hook.
#pragma once

namespace tx::shell {

// Starts the hook unless it runs.
void HookStarten(int kind);
// Stops the hook unless a recording exists or macros run.
void HookStoppen(int kind);

}  // namespace tx::shell
