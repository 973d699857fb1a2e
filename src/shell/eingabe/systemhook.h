// The parts of the input hook component that need no window: the German key names, the decoding of
// the library's mouse notifications and the modifier and button state taken from the event stream.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tx::shell {

// The modifier and button states the hook events carry, as bit values.
enum ShiftBit : int {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = int;

enum TKeyStatus : int { TKX_Oben = 0, TKX_Unten = 1 };
enum TMouseButton : int { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// The key name of a virtual-key code: a German name, or "Code: " and the number.
std::wstring TastenName(int code);

// What a mouse notification of the library stands for.
enum class MausArt { Nichts, Bewegung, Unten, Oben, Rad };
struct MausNotiz {
    MausArt Art = MausArt::Nichts;
    TMouseButton Button = mbLeft;
    bool Doppelklick = false;
};
// Only the platform's mouse messages 0x200 to 0x20A mean something; every other number decodes to
// nothing.
MausNotiz MausDekodieren(std::uint32_t nachricht);

// The button code of the hook handlers: 1 left, 2 middle, 3 right.
int Tastencode(TMouseButton b);

// The point a mouse notification carries in its lParam (x in the low, y in the high 16 bits, each
// signed).
void MausPunkt(std::intptr_t lParam, int& x, int& y);

// The state of the modifier keys and mouse buttons as the stream of hook events leaves it. Seeded once
// from the asynchronous key state; afterwards only the events change it, so an event handled late
// still carries the state it was made in.
class EingabeStrom {
public:
    // Asks whether a virtual key is down now.
    void Saeen(const std::function<bool(int vk)>& unten);
    // A key event: updates the state and returns the event's modifiers. A modifier key's own event
    // carries its own bit, also on its release.
    TShiftState Taste(int code, bool unten);
    // A mouse event: updates the buttons and returns the modifiers and buttons after it, with
    // ssDouble for a double click.
    TShiftState Maus(const MausNotiz& n);
    TShiftState Zustand() const;

private:
    bool links_[6] = {};  // 160..165
    bool tasten_[3] = {};  // left, right, middle
};

}  // namespace tx::shell
