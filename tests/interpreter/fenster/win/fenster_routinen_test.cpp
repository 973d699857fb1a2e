// The window routines against real windows on a thread of their own, and against other processes.

#include <gtest/gtest.h>

#include <windows.h>

#include <type_traits>

#include "interpreter/win/fenster_testfenster.h"
#include "interpreter/win32/fensterroutinen_win.h"
#include "support/prozess_win.h"

namespace tx::interpreter {

namespace {

// A copy of this test program started with this variable set shows one window that ignores WM_CLOSE
// and waits; the close tests end it. With the second variable set as well it answers no message at all.
constexpr wchar_t kSturVariable[] = L"TX_FENSTER_STUR";
constexpr wchar_t kTaubVariable[] = L"TX_FENSTER_TAUB";
constexpr wchar_t kSturKlasse[] = L"TxFensterStur";

LRESULT CALLBACK SturProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CLOSE) return 0;
    return DefWindowProcW(w, m, wp, lp);
}

const bool kSturProzess = [] {
    wchar_t titel[64];
    if (!GetEnvironmentVariableW(kSturVariable, titel, 64)) return false;
    WNDCLASSW k{};
    k.lpfnWndProc = SturProc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = kSturKlasse;
    RegisterClassW(&k);
    CreateWindowW(kSturKlasse, titel, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100, nullptr, nullptr, nullptr,
                  nullptr);
    if (GetEnvironmentVariableW(kTaubVariable, nullptr, 0)) {
        Sleep(60000);
        ExitProcess(7);
    }
    MSG m;
    const ULONGLONG ende = GetTickCount64() + 60000;
    while (GetTickCount64() < ende) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        Sleep(10);
    }
    ExitProcess(7);
}();

struct SturerProzess {
    PROCESS_INFORMATION pi{};
    HWND fenster = nullptr;
    explicit SturerProzess(const wchar_t* titel, bool taub = false) {
        wchar_t exe[MAX_PATH];
        GetModuleFileNameW(nullptr, exe, MAX_PATH);
        SetEnvironmentVariableW(kSturVariable, titel);
        SetEnvironmentVariableW(kTaubVariable, taub ? L"1" : nullptr);
        STARTUPINFOW si{};
        si.cb = sizeof si;
        std::wstring zeile = L"\"" + std::wstring(exe) + L"\"";
        CreateProcessW(exe, zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
        SetEnvironmentVariableW(kSturVariable, nullptr);
        SetEnvironmentVariableW(kTaubVariable, nullptr);
        // A new process of this large test program takes a while on a busy machine.
        test::WarteBis(30000, [&] { return (fenster = FindWindowW(kSturKlasse, titel)) != nullptr; });
    }
    ~SturerProzess() {
        if (pi.hProcess) {
            TerminateProcess(pi.hProcess, 0);
            CloseHandle(pi.hProcess);
            CloseHandle(pi.hThread);
        }
    }
    bool Laeuft() const { return WaitForSingleObject(pi.hProcess, 300) == WAIT_TIMEOUT; }
};

TFensterDaten Lesen(HWND w, const std::wstring& name = L"") {
    TFensterDaten d;
    FensterDatenLesen(w, false, name, d);
    return d;
}

TEST(FensterDaten, TopLevelFensterOhneOwnerUndIndexInZOrder) {
    FensterThread t;
    HWND a = t.Fenster(L"Erstes Testfenster", 40, 60, 300, 200);
    HWND b = t.Fenster(L"Zweites Testfenster", 80, 90, 300, 200);
    // b higher in the Z order than a. With a window manager, a late restack (the manager bringing up the
    // window it maps or activates last) may still come: the order is set again until it holds while
    // both are read.
    auto bOben = [&] {
        for (HWND h = GetWindow(b, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
            if (h == a) return true;
        return false;
    };
    TFensterDaten da, db;
    EXPECT_TRUE(test::WarteBis(30000, [&] {
        t.Ausfuehren([&] { SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });
        if (!bOben()) return false;
        da = Lesen(a);
        db = Lesen(b);
        return bOben();
    }));
    EXPECT_EQ(db[FD_Index].Text, L"1");
    EXPECT_EQ(da[FD_Index].Text, L"2");
    EXPECT_EQ(da[FD_Handle].Zahl, HandleAusFenster(a));
    EXPECT_EQ(da[FD_Titel].Text, L"Erstes Testfenster");
    EXPECT_EQ(da[FD_Klasse].Text, kTestKlasse);
    EXPECT_EQ(da[FD_Parent].Text, L"0");
    EXPECT_EQ(da[FD_ParentTitel].Text, L"");
    EXPECT_EQ(da[FD_X].Text, L"40");
    EXPECT_EQ(da[FD_Y].Text, L"60");
    EXPECT_EQ(da[FD_Screen_X].Text, L"40");
    EXPECT_EQ(da[FD_Breite].Text, L"300");
    EXPECT_EQ(da[FD_Sichtbar].Text, L"Ja");
    EXPECT_EQ(da[FD_Enabled].Text, L"Ja");
    EXPECT_EQ(da[FD_FensterGroesse].Text, L"1");
    EXPECT_EQ(da[FD_ProzessID].Zahl, static_cast<std::int32_t>(GetCurrentProcessId()));
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    EXPECT_EQ(_wcsicmp(da[FD_ExeName].Text.c_str(), exe), 0) << da[FD_ExeName].Text;
    // One entry alone reads as in the full read; the others stay at their defaults.
    const TFensterDaten nurX = Lesen(a, L"X");
    EXPECT_EQ(nurX[FD_X].Text, L"40");
    EXPECT_TRUE(nurX[FD_Titel].Unbelegt);
    EXPECT_EQ(nurX[FD_Index].Text, L"-1");
    // The short form stops after Parent.
    TFensterDaten kurz;
    FensterDatenLesen(a, true, L"", kurz);
    EXPECT_EQ(kurz[FD_Index].Text, L"2");
    EXPECT_TRUE(kurz[FD_X].Unbelegt);
    // Window 0 and a vanished window: defaults.
    EXPECT_TRUE(Lesen(nullptr)[FD_Handle].Unbelegt);
    t.Schliessen(a);
    EXPECT_TRUE(Lesen(a)[FD_Titel].Unbelegt);
}

TEST(FensterDaten, KindUndBesessenesFenster) {
    FensterThread t;
    HWND p = t.Fenster(L"Elternfenster", 100, 100, 400, 300);
    HWND k1 = t.Kind(p, L"BUTTON", L"Eins", 10, 20, 80, 24);
    HWND k2 = t.Kind(p, L"BUTTON", L"Zwei", 10, 50, 80, 24);
    HWND o = t.Fenster(L"Besessen", 150, 170, 200, 100, RGB(1, 2, 3), p);
    const TFensterDaten d1 = Lesen(k1), d2 = Lesen(k2), dOwn = Lesen(o);
    EXPECT_EQ(d1[FD_Parent].Zahl, HandleAusFenster(p));
    EXPECT_EQ(d1[FD_ParentTitel].Text, L"Elternfenster");
    EXPECT_EQ(d1[FD_ParentKlasse].Text, kTestKlasse);
    EXPECT_EQ(d1[FD_Index].Text, L"1");
    EXPECT_EQ(d2[FD_Index].Text, L"2");
    // X and Y relative to the parent's outer rectangle.
    RECT pr, kr;
    GetWindowRect(p, &pr);
    GetWindowRect(k1, &kr);
    EXPECT_EQ(d1[FD_X].Zahl, kr.left - pr.left);
    EXPECT_EQ(d1[FD_Y].Zahl, kr.top - pr.top);
    EXPECT_EQ(dOwn[FD_Parent].Zahl, HandleAusFenster(p));
    EXPECT_EQ(dOwn[FD_X].Text, L"50");
    EXPECT_EQ(dOwn[FD_Y].Text, L"70");
}

TEST(FensterSuche, ListeUndPruefenFindenDieTestfenster) {
    FensterThread t;
    HWND a = t.Fenster(L"Suchziel Alpha", 10, 10, 200, 100);
    HWND knopf = t.Kind(a, L"BUTTON", L"Knopf", 5, 5, 60, 20);
    FensterListeErstellen(-1);
    const auto& liste = FensterSuchListe();
    const auto ia = std::find(liste.begin(), liste.end(), HandleAusFenster(a));
    ASSERT_NE(ia, liste.end());
    EXPECT_EQ(*(ia + 1), HandleAusFenster(knopf));  // descendants right after their top-level window

    TFensterDaten k;
    FensterDatenInitialisieren(k);
    DatenSatzAusText(k[FD_Klasse], L"txfenstertest");
    DatenSatzAusText(k[FD_Titel], L"ziel alpha");
    const std::size_t index = static_cast<std::size_t>(ia - liste.begin());
    EXPECT_EQ(FensterPruefen(k, 0, 0, index), std::to_wstring(HandleAusFenster(a)));
    EXPECT_EQ(FensterPruefen(k, kMaskeAlle, 0, index), L"0");
    EXPECT_EQ(FensterPruefen(k, 0, kMaskeAlle, index), L"0");
}

// The Index criteria of a search count the siblings in the order of the list just built: a window that
// moves up in the Z order changes its index with the next list.
TEST(FensterSuche, IndexKriterienFolgenDerNeuenListe) {
    FensterThread t;
    HWND a = t.Fenster(L"Indexfenster", 10, 10, 200, 100);
    HWND k1 = t.Kind(a, L"BUTTON", L"Eins", 5, 5, 60, 20);
    HWND k2 = t.Kind(a, L"BUTTON", L"Zwei", 5, 30, 60, 20);
    TFensterDaten k;
    FensterDatenInitialisieren(k);
    DatenSatzAusText(k[FD_Klasse], L"button");
    DatenSatzAusText(k[FD_ParentTitel], L"Indexfenster");
    DatenSatzAusText(k[FD_Index], L"2");
    DatenSatzAusText(k[FD_ParentIndex], L"1");
    auto treffer = [&] {
        FensterListeErstellen(-1);
        std::vector<HWND> gefunden;
        for (std::size_t i = 0; i < FensterSuchListe().size(); ++i)
            if (const std::wstring r = FensterPruefen(k, 0, kMaskeAlle, i); r != L"0")
                gefunden.push_back(FensterAusHandle(std::stoi(r)));
        return gefunden;
    };
    EXPECT_EQ(treffer(), std::vector<HWND>{k2});
    t.Ausfuehren([&] { SetWindowPos(k2, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });
    EXPECT_EQ(treffer(), std::vector<HWND>{k1});
}

// The walk that tells each descendant's parent meets the windows in the order of the system's child
// enumeration, and the parents it tells are those the windows report.
TEST(FensterSuche, NachfahrenMitParentsWieDieAufzaehlung) {
    FensterThread t;
    HWND a = t.Fenster(L"Baumfenster", 10, 10, 300, 200);
    HWND k1 = t.Kind(a, L"BUTTON", L"Eins", 5, 5, 60, 20);
    t.Kind(a, L"STATIC", L"Zwei", 5, 30, 60, 20);
    HWND e1 = t.Kind(k1, L"BUTTON", L"Enkel", 1, 1, 10, 10);
    t.Kind(e1, L"STATIC", L"Urenkel", 1, 1, 5, 5);
    t.Kind(k1, L"EDIT", L"Enkel 2", 1, 12, 10, 10);
    t.Kind(a, L"BUTTON", L"Drei", 5, 60, 60, 20);
    t.Fenster(L"Besessenes Baumfenster", 40, 40, 200, 100, RGB(1, 2, 3), a);
    Win32FensterQuelle q;
    const std::vector<FensterHandle> oben = q.TopLevelFenster();
    ASSERT_NE(std::find(oben.begin(), oben.end(), HandleAusFenster(a)), oben.end());
    std::size_t mitParents = 0;
    for (FensterHandle o : oben) {
        std::vector<FensterHandle> parents;
        const std::vector<FensterHandle> liste = q.NachfahrenMitParents(o, parents);
        EXPECT_EQ(liste, q.Nachfahren(o)) << o;
        if (parents.empty()) continue;
        ASSERT_EQ(parents.size(), liste.size());
        for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(parents[i], q.ParentVon(liste[i])) << liste[i];
        mitParents += liste.size();
    }
    EXPECT_GE(mitParents, 6u);
    // Both lists follow the Z order: a window manager's late restack between the two changes it, so both
    // are taken again until they agree.
    std::decay_t<decltype(FensterSuchListe())> suche;
    std::decay_t<decltype(FensterListeAufbauen(q, -1))> aufgebaut;
    test::WarteBis(30000, [&] {
        FensterListeErstellen(-1);
        suche = FensterSuchListe();
        aufgebaut = FensterListeAufbauen(q, -1);
        return suche == aufgebaut;
    });
    EXPECT_EQ(suche, aufgebaut);
}

// What a search reads of a window in its round agrees with what the window data read directly gives, for
// our own windows and another program's; a window gone before its pass matches nothing.
TEST(FensterSuche, RundeLiestWieDieFensterdaten) {
    SturerProzess fremd(L"Stur im Suchlauf");
    ASSERT_NE(fremd.fenster, nullptr);
    FensterThread t;
    HWND a = t.Fenster(L"Rundenfenster", 10, 10, 300, 200);
    HWND k1 = t.Kind(a, L"BUTTON", L"Eins", 5, 5, 60, 20);
    HWND k2 = t.Kind(a, L"BUTTON", L"Zwei", 5, 30, 60, 20);
    HWND s = t.Kind(a, L"STATIC", L"Text", 5, 60, 60, 20);
    HWND enkel = t.Kind(k1, L"BUTTON", L"Enkel", 1, 1, 10, 10);
    HWND o = t.Fenster(L"Besessenes Rundenfenster", 40, 40, 200, 100, RGB(1, 2, 3), a);
    const int eintraege[] = {FD_Handle,      FD_Titel,        FD_Klasse,      FD_Index, FD_Parent,
                             FD_ParentTitel, FD_ParentKlasse, FD_ParentIndex, FD_X,     FD_Sichtbar};
    FensterListeErstellen(-1);
    const std::vector<FensterHandle> liste = FensterSuchListe();
    auto platz = [&](HWND w) {
        return static_cast<std::size_t>(std::find(liste.begin(), liste.end(), HandleAusFenster(w)) - liste.begin());
    };
    for (HWND w : {fremd.fenster, a, k1, k2, s, enkel, o}) {
        ASSERT_LT(platz(w), liste.size());
        TFensterDaten k;
        for (int e : eintraege) DatenSatzAusText(k[e], FensterEintragLesen(w, e).Text);
        EXPECT_EQ(FensterPruefen(k, kMaskeAlle, kMaskeAlle, platz(w)), std::to_wstring(HandleAusFenster(w)))
            << k[FD_Titel].Text << " index " << k[FD_Index].Text << " parent index " << k[FD_ParentIndex].Text;
    }
    EXPECT_EQ(FensterEintragLesen(k2, FD_Index).Text, L"2");
    EXPECT_EQ(FensterEintragLesen(o, FD_ParentIndex).Text, FensterEintragLesen(a, FD_Index).Text);

    t.Schliessen(k2);
    for (const int e : {FD_Index, FD_Klasse, FD_Sichtbar}) {
        TFensterDaten k;
        DatenSatzAusText(k[e], e == FD_Index ? L"2" : e == FD_Klasse ? L"Button" : L"Ja");
        EXPECT_EQ(FensterPruefen(k, 0, kMaskeAlle, platz(k2)), L"0") << e;
    }
}

// The short list of all windows, whose titles are read ahead on threads of their own, gives each window's
// entries as reading them one by one does: also for windows of the reading thread itself, which answers
// the readers while it waits for them.
TEST(FensterSuche, KurzeListeLiestWieDieFensterdaten) {
    SturerProzess fremd(L"Stur in der Liste");
    ASSERT_NE(fremd.fenster, nullptr);
    FensterThread t;
    HWND a = t.Fenster(L"Listenfenster", 10, 10, 300, 200);
    HWND k1 = t.Kind(a, L"BUTTON", L"Eins", 5, 5, 60, 20);
    HWND k2 = t.Kind(a, L"EDIT", L"Zwei", 5, 30, 60, 20);
    HWND eigen = CreateWindowW(L"STATIC", L"Eigenes Listenfenster", WS_OVERLAPPEDWINDOW, 20, 20, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
    HWND eigenesKind = CreateWindowW(L"BUTTON", L"Eigenes Kind", WS_CHILD | WS_VISIBLE, 5, 5, 80, 20, eigen, nullptr,
                                     nullptr, nullptr);
    ASSERT_NE(eigenesKind, nullptr);
    const std::vector<FensterListenEintrag> liste = FensterListeKurzLesen();
    for (HWND w : {fremd.fenster, a, k1, k2, eigen, eigenesKind}) {
        const auto e = std::find_if(liste.begin(), liste.end(),
                                    [w](const FensterListenEintrag& x) { return x.handle == HandleAusFenster(w); });
        ASSERT_NE(e, liste.end());
        for (int k = FD_Handle; k <= FD_Parent; ++k)
            EXPECT_EQ(e->daten[k].Text, FensterEintragLesen(w, k).Text) << k << " " << e->daten[FD_Titel].Text;
    }
    DestroyWindow(eigen);
}

// Another program's caption is read from the window manager, so also a program that answers no message
// shows its title.
TEST(FensterDaten, TitelFremderFensterOhneNachricht) {
    SturerProzess p(L"Stur und taub", true);
    ASSERT_NE(p.fenster, nullptr);
    EXPECT_EQ(FensterEintragLesen(p.fenster, FD_Titel).Text, L"Stur und taub");
}

// An edit control whose thread is busy for a moment (the posted WM_APP) when an insert is sent to it.
WNDPROC gEditProc = nullptr;
LRESULT CALLBACK BeschaeftigtesFeld(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP) Sleep(150);
    return CallWindowProcW(gEditProc, h, msg, wp, lp);
}

// A control busy for longer than the short wait for its insert: the insert arrives or the call says it
// failed, and the control's own text stays either way (replacing the whole text wiped it).
TEST(FensterText, EinBeschaeftigtesFeldBehaeltSeinenText) {
    FensterThread t;
    HWND f = t.Fenster(L"Textfenster", 10, 10, 300, 200);
    HWND edit = t.Kind(f, L"EDIT", L"Hallo Welt", 5, 5, 250, 24);
    t.Ausfuehren([&] {
        SendMessageW(edit, EM_SETSEL, 0, 0);
        gEditProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BeschaeftigtesFeld)));
    });
    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        const std::wstring vorher = TextVon(edit);
        t.Ausfuehren([&] { SendMessageW(edit, EM_SETSEL, 0, 0); });
        PostMessageW(edit, WM_APP, 0, 0);
        Sleep(20);  // the control's thread takes up the posted message
        if (FensterTextSetzen(edit, L">", false))
            EXPECT_EQ(TextVon(edit), L">" + vorher);
        else
            EXPECT_EQ(TextVon(edit), vorher);
    }
    t.Ausfuehren([&] { SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gEditProc)); });
}

TEST(FensterText, EinfuegenErsetztNurDieAuswahl) {
    FensterThread t;
    HWND f = t.Fenster(L"Textfenster", 10, 10, 300, 200);
    HWND edit = t.Kind(f, L"EDIT", L"Hallo Welt", 5, 5, 250, 24);
    HWND statisch = t.Kind(f, L"STATIC", L"Alt", 5, 40, 250, 24);
    EXPECT_EQ(FensterTextLesen(edit), L"Hallo Welt");
    t.Ausfuehren([&] { SendMessageW(edit, EM_SETSEL, 6, 10); });
    EXPECT_TRUE(FensterTextSetzen(edit, L"Tavolex", false));
    EXPECT_EQ(TextVon(edit), L"Hallo Tavolex");
    t.Ausfuehren([&] { SendMessageW(edit, EM_SETSEL, 0, 0); });
    EXPECT_TRUE(FensterTextSetzen(edit, L">", false));
    EXPECT_EQ(TextVon(edit), L">Hallo Tavolex");
    EXPECT_TRUE(FensterTextSetzen(edit, L"", false));  // inserting nothing leaves the control alone
    EXPECT_EQ(TextVon(edit), L">Hallo Tavolex");
    EXPECT_TRUE(FensterTextSetzen(edit, L"Neu", true));
    EXPECT_EQ(TextVon(edit), L"Neu");
    // Texts around and beyond the short read buffer come back whole.
    for (std::size_t n : {254u, 255u, 256u, 3000u}) {
        std::wstring lang(n, L'x');
        lang.back() = L'\u00FC';
        EXPECT_TRUE(FensterTextSetzen(edit, lang, true)) << n;
        EXPECT_EQ(FensterTextLesen(edit), lang) << n;
    }
    // A control without EM_REPLACESEL gets the whole text.
    EXPECT_TRUE(FensterTextSetzen(statisch, L"Statisch", false));
    EXPECT_EQ(TextVon(statisch), L"Statisch");
}

TEST(FensterListen, EintraegeAuswahlUndAnzahl) {
    FensterThread t;
    HWND f = t.Fenster(L"Listenfenster", 10, 10, 300, 300);
    HWND lb = t.Kind(f, L"LISTBOX", L"", 5, 5, 120, 100, LBS_NOTIFY);
    HWND cb = t.Kind(f, L"COMBOBOX", L"", 130, 5, 120, 100, CBS_DROPDOWNLIST);
    t.Ausfuehren([&] {
        for (const wchar_t* s : {L"A", L"B", L""}) SendMessageW(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        for (const wchar_t* s : {L"Rot", L"Gr\u00FCn"}) SendMessageW(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendMessageW(lb, LB_SETCURSEL, 1, 0);
    });
    EXPECT_EQ(ListenEintraegeLesen(lb), L"A\r\nB\r\n");
    EXPECT_EQ(ListenAnzahl(lb), 3);
    EXPECT_EQ(ListenAuswahlIndex(lb), 1);
    EXPECT_EQ(ListenEintraegeLesen(cb), L"Rot\r\nGr\u00FCn");
    EXPECT_TRUE(ComboboxAuswaehlen(cb, 1));
    EXPECT_EQ(ListenAuswahlIndex(cb), 1);
    EXPECT_EQ(Lesen(cb)[FD_Items].Text, L"Rot\r\nGr\u00FCn");
    EXPECT_EQ(ListenEintraegeLesen(f), L"");
}

TEST(FensterCheckbox, SetzenPerKlick) {
    FensterThread t;
    HWND f = t.Fenster(L"Checkfenster", 10, 10, 300, 100);
    HWND c = t.Kind(f, L"BUTTON", L"Option", 5, 5, 120, 24, BS_AUTOCHECKBOX);
    EXPECT_FALSE(CheckboxMarkiert(c));
    EXPECT_TRUE(CheckboxSetzen(c, true));
    EXPECT_TRUE(CheckboxMarkiert(c));
    EXPECT_EQ(Lesen(c)[FD_Checked].Text, L"Ja");
    EXPECT_TRUE(CheckboxSetzen(c, true));  // already set: no click
    EXPECT_TRUE(CheckboxMarkiert(c));
    EXPECT_TRUE(CheckboxSetzen(c, false));
    EXPECT_FALSE(CheckboxMarkiert(c));
    EXPECT_FALSE(CheckboxSetzen(nullptr, true));
}

TEST(FensterTransparenz, AlphaUndFarbschluessel) {
    FensterThread t;
    HWND f = t.Fenster(L"Transparenz", 10, 10, 200, 100);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    FensterTransparenzSetzen(f, 0, 300, true, false);
    ASSERT_TRUE(GetWindowLongPtrW(f, GWL_EXSTYLE) & WS_EX_LAYERED);
    ASSERT_TRUE(GetLayeredWindowAttributes(f, &key, &alpha, &flags));
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
    FensterTransparenzSetzen(f, 0, 128, true, false);
    ASSERT_TRUE(GetLayeredWindowAttributes(f, &key, &alpha, &flags));
    EXPECT_EQ(alpha, 127);
    FensterTransparenzSetzen(f, RGB(255, 0, 255), 0, false, true);
    ASSERT_TRUE(GetLayeredWindowAttributes(f, &key, &alpha, &flags));
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY));
    EXPECT_EQ(key, RGB(255, 0, 255));
    FensterTransparenzSetzen(f, 0, 0, false, false);
    EXPECT_FALSE(GetWindowLongPtrW(f, GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST(FensterZentrieren, KindImParentBesessenesAufDemBildschirm) {
    FensterThread t;
    const int sb = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    HWND p = t.Fenster(L"Zentrierparent", 100, 80, 400, 300);
    HWND o = t.Fenster(L"Zentriert besessen", 0, 0, 200, 100, RGB(1, 1, 1), p);
    HWND k = t.Kind(p, L"BUTTON", L"Mitte", 0, 0, 100, 40);
    FensterZentrieren(nullptr, o);
    RECT r, pr;
    GetWindowRect(o, &r);
    GetWindowRect(p, &pr);
    // Over its owner, in screen coordinates.
    EXPECT_EQ(r.left, pr.left + (400 - 200) / 2);
    EXPECT_EQ(r.top, pr.top + (300 - 100) / 2);
    FensterZentrieren(nullptr, k);
    GetWindowRect(k, &r);
    EXPECT_EQ(r.left, pr.left + (400 - 100) / 2);
    EXPECT_EQ(r.top, pr.top + (300 - 40) / 2);
    // Without parent: on the screen.
    FensterZentrieren(nullptr, p);
    GetWindowRect(p, &pr);
    EXPECT_EQ(pr.left, (sb - 400) / 2);
    EXPECT_EQ(pr.top, (sh - 300) / 2);
}

TEST(FensterBildschirm, PixelUndBildschirmfoto) {
    FensterThread t;
    const COLORREF farbe = RGB(10, 200, 30);
    HWND f = t.Fenster(L"Farbfenster", 120, 120, 240, 180, farbe);
    t.Ausfuehren([&] {
        SetWindowPos(f, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        RedrawWindow(f, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    });
    Sleep(200);
    RECT c;
    GetClientRect(f, &c);
    POINT mitte{c.right / 2, c.bottom / 2};
    ClientToScreen(f, &mitte);
    RECT r;
    GetWindowRect(f, &r);
    EXPECT_EQ(PixelFarbeLesen(f, mitte.x - r.left, mitte.y - r.top), static_cast<std::int32_t>(farbe));
    EXPECT_EQ(PixelFarbeLesen(nullptr, mitte.x, mitte.y), static_cast<std::int32_t>(farbe));
    EXPECT_EQ(PixelFarbeLesen(nullptr, -5, 10), -1);
    EXPECT_EQ(PixelFarbeLesen(nullptr, GetSystemMetrics(SM_CXVIRTUALSCREEN) + 3, 0), -1);

    HBITMAP bild = FensterBildErfassen(f, 0, 0, 0, 0, false);
    ASSERT_NE(bild, nullptr);
    BITMAP bm{};
    GetObjectW(bild, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, r.right - r.left);
    EXPECT_EQ(bm.bmHeight, r.bottom - r.top);
    ASSERT_NE(bm.bmBits, nullptr);
    const auto* px =
        static_cast<const std::uint8_t*>(bm.bmBits) + (mitte.y - r.top) * bm.bmWidthBytes + (mitte.x - r.left) * 4;
    EXPECT_EQ(RGB(px[2], px[1], px[0]), farbe);
    DeleteObject(bild);

    // A part of the desktop: width and height 0 run to the area's edge.
    HBITMAP teil = FensterBildErfassen(nullptr, 10, 20, 0, 0, true);
    ASSERT_NE(teil, nullptr);
    GetObjectW(teil, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXVIRTUALSCREEN) - 10);
    EXPECT_EQ(bm.bmHeight, GetSystemMetrics(SM_CYVIRTUALSCREEN) - 20);
    DeleteObject(teil);
}

TEST(FensterForm, RegionOhneDieFarbe) {
    HDC dc = GetDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(dc, 3, 1);
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ alt = SelectObject(m, b);
    SetPixel(m, 0, 0, RGB(255, 255, 255));
    SetPixel(m, 1, 0, RGB(0, 0, 0));
    SetPixel(m, 2, 0, RGB(255, 255, 255));
    SelectObject(m, alt);
    DeleteDC(m);
    ReleaseDC(nullptr, dc);
    HRGN r = RegionAusBitmap(b, RGB(255, 255, 255));
    EXPECT_FALSE(PtInRegion(r, 0, 0));
    EXPECT_TRUE(PtInRegion(r, 1, 0));
    EXPECT_FALSE(PtInRegion(r, 2, 0));
    DeleteObject(r);
    DeleteObject(b);
}

TEST(FensterSchliessen, FremdesProgrammWirdNachDerPauseBeendet) {
    SturerProzess p(L"Stur ohne Warten");
    ASSERT_NE(p.fenster, nullptr);
    FensterSchliessen(p.fenster, false, false, 0, 300);
    EXPECT_EQ(WaitForSingleObject(p.pi.hProcess, 5000), WAIT_OBJECT_0);
}

TEST(FensterSchliessen, MitWartenUndOhneTimeOutBleibtEsStehen) {
    SturerProzess p(L"Stur mit Warten");
    ASSERT_NE(p.fenster, nullptr);
    FensterSchliessen(p.fenster, false, true, 0, 200);
    EXPECT_TRUE(p.Laeuft());
    EXPECT_TRUE(IsWindow(p.fenster));
}

// A macro stopped while it waits for a window to close ends at once, and the program is not forced to end
// on its behalf: with a long time-out, and without waiting (the stop comes during the first pause).
TEST(FensterSchliessen, StoppBeendetDasWartenUndErzwingtNichts) {
    for (const bool warten : {true, false}) {
        SCOPED_TRACE(warten ? "with waiting" : "without waiting");
        SturerProzess p(warten ? L"Stur, gestoppt beim Warten" : L"Stur, gestoppt in der Pause");
        ASSERT_NE(p.fenster, nullptr);
        const DWORD start = GetTickCount();
        FensterSchliessen(p.fenster, false, warten, 600000, 1000, [start] { return GetTickCount() - start >= 300; });
        EXPECT_LT(GetTickCount() - start, 1000u);
        EXPECT_TRUE(p.Laeuft());
        EXPECT_TRUE(IsWindow(p.fenster));
    }
}

TEST(FensterSchliessen, EigenesFensterBeendetNieDenEigenenProzess) {
    FensterThread t;
    HWND f = t.Fenster(L"Stur im eigenen Prozess", 10, 10, 200, 100);
    HWND kind = t.Kind(f, L"BUTTON", L"Knopf", 5, 5, 60, 20);
    FensterSchliessen(kind, true, false, 0, 100);  // the top-level flag climbs to f
    FensterSchliessen(f, false, true, 300, 100);
    // Still here, and the window that ignores WM_CLOSE still stands.
    EXPECT_TRUE(IsWindow(f));
    HWND normal = t.Fenster(L"Folgsam", 10, 10, 200, 100);
    FensterSchliessen(normal, false, true, 2000, 50);
    EXPECT_FALSE(IsWindow(normal));
}

// Waits until the window manager has dealt with newly shown windows: it activates a new window some
// time after it is mapped, which moves the foreground and the focus. Settled once both have stayed
// unchanged for a second.
bool FensterRuhig() {
    HWND vorn = GetForegroundWindow(), fokus = FokusFensterLesen();
    DWORD seit = GetTickCount();
    return test::WarteBis(30000, [&] {
        HWND v = GetForegroundWindow(), f = FokusFensterLesen();
        if (v != vorn || f != fokus) {
            vorn = v;
            fokus = f;
            seit = GetTickCount();
        }
        return GetTickCount() - seit >= 1000;
    });
}

TEST(FensterFokus, FokusUndVordergrundWirklichGesetzt) {
    FensterThread t;
    HWND a = t.Fenster(L"Fokus A", 10, 10, 300, 120);
    HWND ea = t.Kind(a, L"EDIT", L"", 5, 5, 200, 24);
    HWND eb = t.Kind(a, L"EDIT", L"", 5, 40, 200, 24);
    HWND b = t.Fenster(L"Fokus B", 30, 30, 300, 120);
    ASSERT_TRUE(FensterRuhig());
    EXPECT_TRUE(FensterInVordergrund(a));
    EXPECT_EQ(GetForegroundWindow(), a);
    EXPECT_TRUE(FokusSetzen(eb));
    EXPECT_EQ(FokusFensterLesen(), eb);
    EXPECT_TRUE(FokusSetzen(ea));
    EXPECT_EQ(FokusFensterLesen(), ea);
    EXPECT_EQ(Lesen(ea)[FD_EingabeFokus].Text, L"Ja");
    EXPECT_EQ(Lesen(eb)[FD_EingabeFokus].Text, L"Nein");
    EXPECT_TRUE(FensterInVordergrund(b));
    EXPECT_EQ(Lesen(b)[FD_ImVordergrund].Text, L"Ja");
    // A minimised window is restored.
    t.Ausfuehren([&] { ShowWindow(a, SW_MINIMIZE); });
    EXPECT_EQ(Lesen(a)[FD_FensterGroesse].Text, L"0");
    EXPECT_TRUE(FensterInVordergrund(a));
    EXPECT_FALSE(IsIconic(a));
}

}  // namespace

}  // namespace tx::interpreter
