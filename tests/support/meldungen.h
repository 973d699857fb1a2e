// Designed messages for tests: element records with the designer's usual values, and the message
// "Frage" that the tests of the run-time message window show.
#pragma once

#include <string>
#include <vector>

#include "common/elementtext.h"
#include "support/makrozeilen.h"

namespace tx::test {

// The separator of lines and list entries in element text.
inline const std::wstring kZeilenTrenner = L"\u00AC\u00A4";

inline common::TMeldungsElement MeldungsElement(const std::wstring& name, const std::wstring& klasse, int x, int y,
                                                int b, int h) {
    common::TMeldungsElement e;
    e.Name = name;
    e.Klasse = klasse;
    e.Position = L"Ohne";
    e.X = x;
    e.Y = y;
    e.Breite = b;
    e.Hoehe = h;
    e.Schriftart = L"Tahoma";
    e.SchriftGroesse = 8;
    e.Farbe = -16777201;
    e.SchriftFarbe = 0;
    e.TransparenteFarbe = -1;
    e.ItemIndex = -1;
    return e;
}

// A window of 420 x 260 at (200, 150) titled "Bitte antworten", in front of others and 20 % see-through.
inline common::TMeldungsElement MeldungsFormular(const std::wstring& name) {
    common::TMeldungsElement f = MeldungsElement(name, L"TformTavolexDesignerMeldung", 200, 150, 420, 260);
    f.Text = L"Bitte antworten";
    f.RahmenStil = L"Single";
    f.IconSys = true;
    f.FormStil = L"Vordergrund";
    f.Durchsichtigkeit = 20;
    f.FensterStatus = L"Normal";
    f.Magnetisch = true;
    return f;
}

// "Frage": Label1, Edit1, ListBox1 "a", "b", "c", CheckBox1, Panel1 holding Button2 ("Zwei", stores its
// data in ·d·), and Button1 ("OK", closes the message); the record index is each control's ID.
inline common::TElementArray FrageMeldung() {
    const std::wstring& U = kZeilenTrenner;
    common::TElementArray m = {MeldungsFormular(L"Frage")};
    m.push_back(MeldungsElement(L"Label1", L"TLabelPanel", 8, 8, 200, 20));
    m.back().Text = L"Zeile 1" + U + L"Zeile 2";
    m.push_back(MeldungsElement(L"Edit1", L"TEdit", 8, 40, 200, 21));
    m.push_back(MeldungsElement(L"ListBox1", L"TListBox", 8, 70, 120, 60));
    m.back().Items = L"a" + U + L"b" + U + L"c";
    m.push_back(MeldungsElement(L"CheckBox1", L"TCheckBox", 8, 140, 120, 20));
    m.push_back(MeldungsElement(L"Panel1", L"TPanel", 220, 8, 180, 100));
    m.push_back(MeldungsElement(L"Button2", L"TButton", 10, 10, 75, 25));
    m.back().Kontainer = L"Panel1";
    m.back().Text = L"Zwei";
    m.back().Aktion = L"Daten in Variable speichern";
    m.back().Variable = Var(L"d");
    m.push_back(MeldungsElement(L"Button1", L"TButton", 8, 180, 75, 25));
    m.back().Text = L"OK";
    m.back().Aktion = L"Meldung schlie\u00DFen";
    return m;
}

// The macro lines that prepare "Frage" and show it: ·l· gets the lines "x" and "y"; Edit1 gets "neu",
// ListBox1 the lines of ·l·, CheckBox1 a tick, Button2 X 60; the message shows and waits, its result
// to ·e·; then Edit1's text goes to ·t· and CheckBox1's state to ·c·.
inline std::vector<std::wstring> FrageZeilen() {
    const std::wstring& U = kZeilenTrenner;
    return {Zeile(L"Var_Zuweisen", {Var(L"l"), Lit(L"x" + U + L"y")}),
            Zeile(L"Meldung_Element_Anpassen", {Lit(L"Frage"), Lit(L"Edit1"), Kw(L"Text"), Lit(L"neu")}),
            Zeile(L"Meldung_Element_Anpassen", {Lit(L"Frage"), Lit(L"ListBox1"), Kw(L"Items"), Var(L"l")}),
            Zeile(L"Meldung_Element_Anpassen", {Lit(L"Frage"), Lit(L"CheckBox1"), Kw(L"Checked"), Lit(L"Wahr")}),
            Zeile(L"Meldung_Element_Anpassen", {Lit(L"Frage"), Lit(L"Button2"), Kw(L"X"), Lit(L"60")}),
            Zeile(L"Meldung_Anzeigen", {Lit(L"Frage"), Kw(L"Ja"), Var(L"e")}),
            Zeile(L"Meldung_Element_Abfragen", {Lit(L"Frage"), Lit(L"Edit1"), Kw(L"Text"), Var(L"t")}),
            Zeile(L"Meldung_Element_Abfragen", {Lit(L"Frage"), Lit(L"CheckBox1"), Kw(L"Checked"), Var(L"c")})};
}

}  // namespace tx::test
