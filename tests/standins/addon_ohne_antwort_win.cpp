// Stands in for an add-on that fails at once: it ends without announcing itself to the macro window
// and without replying.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 3; }
