// The browser's life: it ends with us, also when we are ended by force; two instances take two
// profile slots; a missing program fails at once with its reason.
#include "webmodule/win/browser_umgebung_win.h"

#include <cstdio>

#include "support/prozess_win.h"

namespace tx::webmodule {
namespace {

// The browser has kSchliessFrist to close itself, then its watchdog ends it (TERM, KILL two seconds
// later); how soon its processes are gone after that is the busy machine's matter.
TEST(BrowserLeben, KeinBrowserMehrNachDemEnde) {
    TX_BROWSER_NOETIG();
    BrowserOptionen o;
    o.profilOrdner = test::TempDir(L"ende");
    Browser b(o);
    ASSERT_TRUE(b.Starten()) << common::Utf8Kodieren(b.Grund());
    const std::wstring profil = UnixPfad(b.ProfilOrdner());
    EXPECT_GT(BrowserProzesseMitProfil(profil), 0);
    EXPECT_GT(b.ProzessId(), 0u);
    const int64_t start = common::MillisekundenZaehler();
    b.Beenden();
    EXPECT_EQ(b.Zustand(), BrowserZustand::Beendet);
    EXPECT_TRUE(Warten(20000, [&] { return BrowserProzesseMitProfil(profil) == 0; }));
    std::printf("Ende nach %lld ms\n", static_cast<long long>(common::MillisekundenZaehler() - start));
}

TEST(BrowserLeben, KeinBrowserMehrNachTerminateProcess) {
    TX_BROWSER_NOETIG();
    const std::wstring ordner = test::TempDir(L"gewalt");
    test::Prozess p(test::InAnfuehrungszeichen(test::BinDir() + L"\\tests\\BrowserStandin.exe") + L" " +
                    test::InAnfuehrungszeichen(ordner));
    ASSERT_TRUE(p.ok);
    const std::wstring profil = UnixPfad(ordner + L"\\Profil1");
    // The browser is up, not only starting.
    const std::wstring bereit = ordner + L"\\bereit";
    ASSERT_TRUE(Warten(60000, [&] {
        return GetFileAttributesW(bereit.c_str()) != INVALID_FILE_ATTRIBUTES || p.WaitExit(0) != STILL_ACTIVE;
    }));
    ASSERT_EQ(p.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE)) << "the stand-in's browser did not start";
    EXPECT_GT(BrowserProzesseMitProfil(profil), 0);
    TerminateProcess(p.pi.hProcess, 9);
    EXPECT_TRUE(Warten(20000, [&] { return BrowserProzesseMitProfil(profil) == 0; }));
}

TEST(BrowserLeben, ZweiPlaetzeLaufenNebeneinander) {
    TX_BROWSER_NOETIG();
    BrowserOptionen o;
    o.profilOrdner = test::TempDir(L"plaetze");
    Browser a(o), b(o);
    ASSERT_TRUE(a.Starten()) << common::Utf8Kodieren(a.Grund());
    ASSERT_TRUE(b.Starten()) << common::Utf8Kodieren(b.Grund());
    EXPECT_EQ(a.ProfilOrdner(), o.profilOrdner + L"\\Profil1");
    EXPECT_EQ(b.ProfilOrdner(), o.profilOrdner + L"\\Profil2");
    Seite* sa = a.NeueSeite();
    Seite* sb = b.NeueSeite();
    ASSERT_TRUE(sa && sb);
    EXPECT_EQ(sa->Auswerten(sa->ObersteDokument(), "2*3")->AlsGanzzahl(), 6);
    EXPECT_EQ(sb->Auswerten(sb->ObersteDokument(), "2*4")->AlsGanzzahl(), 8);
    a.Beenden();
    // The first slot is free again for the next one.
    Browser c(o);
    ASSERT_TRUE(c.Starten());
    EXPECT_EQ(c.ProfilOrdner(), o.profilOrdner + L"\\Profil1");
}

TEST(BrowserLeben, FehlendesProgrammScheitertSofortMitGrund) {
    BrowserOptionen o;
    o.programm = L"/usr/bin/kein-solcher-browser";
    o.profilOrdner = test::TempDir(L"fehlt");
    Browser b(o);
    const int64_t start = common::MillisekundenZaehler();
    EXPECT_FALSE(b.Starten());
    EXPECT_LT(common::MillisekundenZaehler() - start, 1000);
    EXPECT_EQ(b.Zustand(), BrowserZustand::Fehlgeschlagen);
    EXPECT_NE(b.Grund().find(L"kein-solcher-browser"), std::wstring::npos) << common::Utf8Kodieren(b.Grund());
    EXPECT_EQ(b.NeueSeite(), nullptr);
}

}  // namespace
}  // namespace tx::webmodule
