// The inspector's right side: the tree of all windows, opened and closed by "Fensterliste", with
// marking the shown window, searching the tree and saving it as a text file.
#include "shell/tools/formtools_win.h"

#include <algorithm>

#include "interpreter/kern/prg.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/tools/fensterlistethread_win.h"
#include "shell/tools/formtools_gemeinsam_win.h"
#include "shell/tools/tools_aussehen_win.h"
#include "ui/datei_dialog_win.h"
#include "ui/tree_view_win.h"

namespace tx::shell {

using namespace tx::interpreter;
using namespace tx::shell::inspektor;

// ---------------------------------------------------------------- window tree

void TformToolsTavolex::ClientBreiteSetzen(int breite) {
    // Only the client area is given, so the frame the window's current styles need is added. The
    // outer size is then right minus left and bottom minus top, because the adjusted left and top
    // go negative.
    RECT r{0, 0, breite, kHoehe};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    // Widened, the window moves left as far as it must to stay on the work area.
    RECT jetzt{};
    GetWindowRect(Handle(), &jetzt);
    const POINT ort = ui::InsideWorkArea(POINT{jetzt.left, jetzt.top}, SIZE{r.right - r.left, r.bottom - r.top});
    SetWindowPos(Handle(), nullptr, ort.x, ort.y, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The arrow on this button depends on the client width and is worked out when it is painted,
    // so without a repaint it would keep pointing the old way.
    InvalidateRect(Control(L"butnFensterListe"), nullptr, TRUE);
}

void TformToolsTavolex::butnFensterListeClick() {
    RECT c{};
    GetClientRect(Handle(), &c);
    // The width itself is the record of open or closed: at 800 or more the window goes back to
    // 316, otherwise it goes to 800. No separate flag has to be kept in step.
    ClientBreiteSetzen(c.right >= kVolleBreite ? kLinksBreite : kVolleBreite);
}

void TformToolsTavolex::butnListeAktualisierenClick() {
    Verstecken();
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    ui::TreeView tree(Control(L"treeFensterListe"));
    // The tree control, baum_ and baumKnoten_ describe the same nodes and are emptied together.
    // Entry i of baumKnoten_ is the tree item for entry i of baum_, and marking and searching rely
    // on that.
    tree.Clear();
    baum_.clear();
    baumKnoten_.clear();
    HWND bar = Control(L"pbarFensterListe");
    RECT t{};
    GetWindowRect(tree.Handle(), &t);
    // The tree's screen rectangle is converted to the coordinates of the bar's parent, as
    // SetWindowPos on a child expects. A tree from 6 to 474 has its middle at 240, which puts the
    // bar, 300 wide, at 90.
    MapWindowPoints(nullptr, GetParent(bar), reinterpret_cast<POINT*>(&t), 2);
    SetWindowPos(bar, HWND_TOP, (t.left + t.right) / 2 - 150, (t.top + t.bottom) / 2 - 10, 300, 20, SWP_SHOWWINDOW);
    SendMessageW(bar, PBM_SETRANGE32, 0, 100);
    SendMessageW(bar, PBM_SETPOS, 1, 0);
    // Both are painted at once, since this method does not return to the message loop before the
    // list is built.
    UpdateWindow(Handle());
    UpdateWindow(bar);

    const auto liste = FensterListeDesThreads(bar);
    std::vector<ListenFenster> fenster;
    fenster.reserve(liste.size());
    for (const auto& e : liste)
        fenster.push_back({e.handle, e.daten[FD_Parent].Zahl, e.daten[FD_Handle].Text, e.daten[FD_Parent].Text,
                           e.daten[FD_Klasse].Text, e.daten[FD_Index].Text, e.daten[FD_Titel].Text});
    // A node is a step; the bar repaints on every change, so the steps of a few milliseconds go together.
    int offen = 0;
    std::uint64_t letzter = GetTickCount64();
    baum_ = FensterBaumBauen(fenster, [bar, &offen, &letzter] {
        ++offen;
        const std::uint64_t jetzt = GetTickCount64();
        if (jetzt - letzter < 15) return;
        letzter = jetzt;
        SendMessageW(bar, PBM_DELTAPOS, static_cast<WPARAM>(offen), 0);
        offen = 0;
    });
    // The last steps may have come less than 15 ms after the previous message and are still
    // counted in offen. They are sent here, or the bar would stop short by that number.
    if (offen > 0) SendMessageW(bar, PBM_DELTAPOS, static_cast<WPARAM>(offen), 0);
    tree.BeginUpdate();
    baumKnoten_.reserve(baum_.size());
    // A parent has to stand before its children in baum_, because its item is looked up in the
    // part of baumKnoten_ already filled. An entry with eltern 2 hangs under baumKnoten_[2]; a
    // negative eltern makes a root.
    for (const BaumKnoten& k : baum_)
        baumKnoten_.push_back(
            tree.Add(k.eltern < 0 ? nullptr : baumKnoten_[static_cast<std::size_t>(k.eltern)], k.text));
    tree.EndUpdate();
    ShowWindow(bar, SW_HIDE);
}

// Scrolls only if the node lies outside the rows now in view, so a node already visible does not
// make the tree jump.
void TformToolsTavolex::KnotenZeigen(HTREEITEM knoten) {
    ui::TreeView tree(Control(L"treeFensterListe"));
    RECT c{};
    GetClientRect(tree.Handle(), &c);
    // The first and last visible rows are found by probing 5 pixels inside the top and bottom
    // edges, with a second try 18 pixels higher at the bottom. If a probe still finds nothing,
    // EnsureVisible decides.
    HTREEITEM erster = tree.NodeAt({5, 5});
    HTREEITEM letzter = tree.NodeAt({5, c.bottom - 5});
    if (!letzter) letzter = tree.NodeAt({5, c.bottom - 23});
    const int i = tree.AbsoluteIndex(knoten);
    if (!erster || !letzter || i < tree.AbsoluteIndex(erster) || i > tree.AbsoluteIndex(letzter))
        tree.EnsureVisible(knoten);
}

void TformToolsTavolex::butnMarkierenClick() {
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    // The climb through parents or owners to the topmost ancestor uses the live windows, whereas
    // Markieren looks both numbers up in the stored list. A window created since the last refresh
    // is therefore not found, and the panel asks for a refresh.
    const std::int32_t aktuell = HandleAusFenster(gAktuellesFenster);
    const std::int32_t oben =
        ObersterVorfahr(aktuell, [](std::int32_t h) { return HandleAusFenster(ParentOderOwner(FensterAusHandle(h))); });
    const MarkierenErgebnis m = Markieren(baum_, aktuell, oben);
    ui::TreeView tree(Control(L"treeFensterListe"));
    if (m.treffer < 0) {
        HWND panel = Control(L"panlNichtGefunden");
        SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        return;
    }
    tree.BeginUpdate();
    for (int k : m.aufklappen) tree.ExpandAll(baumKnoten_[static_cast<std::size_t>(k)]);
    // Selecting here does not reload the shown data: ControlNotify reacts to a click or Enter in
    // the tree, not to a changed selection.
    tree.Select(baumKnoten_[static_cast<std::size_t>(m.treffer)]);
    tree.EndUpdate();
    // KnotenZeigen measures the rows on display, so it has to follow the expanding and selecting.
    KnotenZeigen(baumKnoten_[static_cast<std::size_t>(m.treffer)]);
    SetFocus(tree.Handle());
}

void TformToolsTavolex::butnNichtGefundenOkClick() { ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE); }

void TformToolsTavolex::butnSuchenClick() {
    RECT r{};
    GetWindowRect(Handle(), &r);
    MeldungsAnfrage a;
    a.Ueberschrift = L"Tavolex II - Tools - Suchen";
    ToolsMeldungsFarben(a);
    a.Text = L"Geben Sie eine Zeichenfolge ein.\r\nEs wird ab der aktuellen Position, nach unten gesucht.";
    a.EingabeVorgabe = Suchtext;
    a.MitAbbrechen = a.MitOK = a.MitEingabe = true;
    a.Breite = 300;
    a.Hoehe = 200;
    a.Links = (r.left + r.right) / 2 - 150;
    // The box is 200 high and its lower edge meets the middle of the window: from 100 to 900 the
    // middle is 500, so the box runs from 300 to 500.
    a.Oben = (r.top + r.bottom) / 2 - 200;
    const MeldungsErgebnis e = MeldungFragen(a);
    // Cancelling leaves before Suchtext is touched, so the earlier text is offered again next
    // time. OK with an empty field does clear it, but starts no search.
    if (e.Antwort == L"Abbrechen") return;
    Suchtext = e.Eingabe;
    if (Suchtext.empty()) return;
    ShowWindow(Control(L"panlNichtGefunden"), SW_HIDE);
    const int treffer = BaumSuchen(baum_, Suchtext, Suchposition);
    // Without a hit the selection stays where it was; a negative result must not reach baumKnoten_
    // as an index.
    if (treffer < 0) return;
    ui::TreeView tree(Control(L"treeFensterListe"));
    HTREEITEM knoten = baumKnoten_[static_cast<std::size_t>(treffer)];
    tree.BeginUpdate();
    tree.ExpandAll(knoten);
    tree.Select(knoten);
    tree.EndUpdate();
    KnotenZeigen(knoten);
    SetFocus(tree.Handle());
}

bool TformToolsTavolex::FensterListeSpeichern(const std::wstring& datei) const {
    const std::wstring text = BaumAlsText(baum_);
    // The first call only measures, the second converts into a buffer of that size. As the length
    // is passed explicitly, no terminating zero is counted or written to the file.
    const int n =
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(0, n)), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD geschrieben = 0;
    // An empty text skips WriteFile and leaves an empty file, which counts as success because 0
    // bytes were due and 0 written. A partly written file returns false.
    const BOOL ok =
        bytes.empty() || WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr);
    CloseHandle(h);
    return ok && geschrieben == bytes.size();
}

void TformToolsTavolex::butnAlsTXTClick() {
    ui::DateiDialogAnfrage a;
    a.Speichern = true;
    a.Titel = L"Tavolex - Tools: Fensterliste speichern";
    a.Filter = {{L"Textdatei", L"*.txt"}};
    a.StandardEndung = L"txt";
    a.Ordner = Prg().Dirs.Programm;
    a.Optionen = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    // The inspector is a topmost window and could cover the dialog, so it is hidden meanwhile.
    // Show has to run after a cancelled dialog too, hence its place before the check of datei.
    ShowWindow(Handle(), SW_HIDE);
    const auto datei = ui::DateiDialogZeigen(a);
    Show();
    if (datei) FensterListeSpeichern(datei->Pfad);
}

void TformToolsTavolex::treeFensterListeClick(HTREEITEM knoten) {
    if (!knoten) return;
    // The window handle is read back from the node's label, so the label text must keep a form
    // that KnotenHandle can parse.
    const HWND w = FensterAusHandle(KnotenHandle(ui::TreeView(Control(L"treeFensterListe")).Text(knoten)));
    gAktuellesFenster = w;
    FensterDatenAnzeigen(w, true, false, true);
}

// Reads the labels from the control rather than from baum_, so the result is what the tree really
// holds.
std::vector<std::wstring> TformToolsTavolex::BaumTexte() const {
    ui::TreeView tree(Control(L"treeFensterListe"));
    std::vector<std::wstring> texte;
    for (HTREEITEM k : tree.Nodes()) texte.push_back(tree.Text(k));
    return texte;
}

std::wstring TformToolsTavolex::AusgewaehlterKnoten() const {
    ui::TreeView tree(Control(L"treeFensterListe"));
    return tree.Text(tree.Selected());
}

}  // namespace tx::shell
