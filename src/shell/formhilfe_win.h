// The help window. It is created last; its creation makes the program ready.
#pragma once

#include "shell/leeres_fenster_win.h"

namespace tx::shell {

class TformHilfeTavolex : public LeeresFenster {
public:
    TformHilfeTavolex();

protected:
    void FormCreate() override;
};

}  // namespace tx::shell
