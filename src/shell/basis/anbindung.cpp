/*
 * Holds the program's one set of seams, made on first use.
 */
#include "shell/basis/anbindung.h"

namespace tx::shell {

ShellAnbindung& Anbindung() {
    static ShellAnbindung a;
    return a;
}

}  // namespace tx::shell
