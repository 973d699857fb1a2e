#pragma once
// The words the window commands understand: window types, scroll directions, message names and the
// properties of Fenster_Anpassen; and which messages may be sent to windows of our own process.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tx::interpreter {

// Window types of Fenster_Suchen_Standard, compared exactly.
enum class FensterTyp { Keiner, Desktop, Vordergrund, UnterMaus, EingabeFokus, Parent, MakroFenster, Browser };
FensterTyp FensterTypAusText(std::wstring_view typ);

// Scroll directions of Fenster_Scrollen, compared exactly: the message and its wParam.
struct ScrollNachricht {
    std::uint32_t nachricht;
    std::uint32_t wParam;
};
std::optional<ScrollNachricht> ScrollRichtung(std::wstring_view richtung);

// The message number for a named message of Fenster_Nachricht ("WM_COPYDATA" and the input messages,
// compared exactly), or nothing: then the text is a number or the name of a registered message.
std::optional<std::uint32_t> BenannteNachricht(std::wstring_view name);

inline constexpr std::uint32_t kWmCopyData = 0x004A;

// True for the classes of the system and of the common controls (Edit, Button, SysTabControl32,
// RichEdit…, msctls_…), compared without case: their WM_USER messages take pointers.
bool IstSystemKlasse(std::wstring_view klasse);

// The one filter for messages a macro or a tool sends to a window of our own process. Copy-data and the
// named input messages pass; the WM_USER range and registered messages only to a window whose class
// this program registered itself (`klasseVonUns`) and that is no system class, since any other window
// could follow a pointer that the given integers make. Every other message is refused.
bool NachrichtAnEigenesFensterErlaubt(std::uint32_t nachricht, std::wstring_view klasse, bool klasseVonUns);

// Messages whose pointer parameter the system copies between processes (texts of WM_GETTEXT and
// WM_SETTEXT, the string messages of edits, list boxes and combo boxes): sent to another program's window
// with a non-zero lParam, the copy reads from or writes to that address in our own process.
bool NachrichtMitUmkopiertemZeiger(std::uint32_t nachricht);

// Why a message made of a macro's or a tool's integers is not sent, or that it may be.
enum class NachrichtVerweigert { Nein, EigenesFenster, Zeiger };

// The one decision for the macro command and the tools' sender: to our own windows the filter above, to
// other programs' windows no message of the copied-pointer list with a non-zero lParam.
NachrichtVerweigert NachrichtPruefen(std::uint32_t nachricht, std::intptr_t lParam, bool eigenesFenster,
                                     std::wstring_view klasse, bool klasseVonUns);

// Properties of Fenster_Anpassen after upper-casing.
enum class Anpassung {
    Keine,
    HorizontalZentrieren,
    VertikalZentrieren,
    MittigZentrieren,
    Titel,
    Parent,
    X,
    Y,
    Breite,
    Hoehe,
    Style,
    ExStyle,
    Freigeschaltet,
    Sichtbar,
    Checked,
    ItemIndex,
    EingabeFokus,
    ImVordergrund,
    ImmerImVordergrund,
    FensterGroesse,
    Transparenz,
    Fensterform,
    TranspFarbe
};
Anpassung AnpassungAusText(std::wstring_view eigenschaftGross);

struct Pixelbild;

// The values Fenster_Anpassen hands to one property.
struct AnpassenWerte {
    std::wstring option;  // one "«" and one "»" removed
    std::int32_t farbe = 0x1FFFFFFF;
    std::wstring wert;                // the value of the raw argument
    std::wstring roh;                 // the raw argument as written
    const Pixelbild* bild = nullptr;  // the picture when the raw argument names a declared variable
};

}  // namespace tx::interpreter
