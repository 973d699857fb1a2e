/*
 * Drives one browser page over the Chrome DevTools protocol: page operations become commands, and
 * protocol events become page state and reports to the listener. Einrichten prepares a session and
 * directs its events to Ereignis, which keeps the table of script worlds, the main address and the
 * open requests current. Auswerten, and the call methods built on it, look a frame's world up in
 * that table, wait for it if it is missing and try once more if the document was replaced.
 * Dokumente joins the frame trees of the sessions into one ordered list, whose entries serve
 * script calls and screen coordinates. Senden is used where no answer is needed, Aufruf and
 * Aufrufe where the result decides what follows.
 */
#include "webmodule/engine/seite_win.h"

#include "common/uhr.h"
#include "common/utf8.h"
#include "webmodule/engine/base64.h"
#include "webmodule/engine/browser_win.h"
#include "webmodule/engine/dokumente.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seitenansicht_win.h"
#include "webmodule/engine/seitenskript.h"

namespace tx::webmodule {

namespace {

// Index among the frame elements of its document, and the origin of its content in that document's
// viewport.
constexpr const char* kFrameLage = R"(function () {
    const liste = Array.from(this.ownerDocument.querySelectorAll('iframe,frame'));
    const r = this.getBoundingClientRect();
    const s = getComputedStyle(this);
    return { i: liste.indexOf(this), x: r.left + this.clientLeft + parseFloat(s.paddingLeft || '0'),
             y: r.top + this.clientTop + parseFloat(s.paddingTop || '0') };
})";

// Walks the tree depth first, so a parent is entered before its children. The position stays 0
// here; Dokumente fills it in later for the frames it can measure.
void FramesSammeln(const JsonWert& baum, std::vector<FrameEintrag>& frames, std::map<std::string, std::wstring>& urls) {
    const JsonWert f = baum.Feld("frame");
    const std::string id = f.FeldText("id");
    // The address map doubles as the set of frames already seen: if the trees of two sessions name
    // the same frame, the first tree's entry and address stay.
    if (!id.empty() && !urls.count(id)) {
        frames.push_back({id, f.FeldText("parentId"), 0});
        urls[id] = f.Feld("url").AlsWText();
    }
    // Children are visited even if the frame itself was known already, so new frames below it are
    // still found.
    const JsonWert kinder = baum.Feld("childFrames");
    for (size_t i = 0; i < kinder.Laenge(); ++i) FramesSammeln(kinder.Element(i), frames, urls);
}

// A call as one expression, so that it runs in the context named by its unique id.
std::string Aufrufausdruck(const std::string& funktion, const std::vector<JsonWert>& argumente) {
    // The parentheses turn the function text into an expression that can be called on the spot. A
    // function f with two arguments whose texts are 1 and 2 becomes (f)(1,2), without arguments
    // (f)().
    std::string ausdruck = "(" + funktion + ")(";
    for (size_t i = 0; i < argumente.size(); ++i) {
        if (i > 0) ausdruck += ",";
        ausdruck += argumente[i].Text();
    }
    ausdruck += ")";
    return ausdruck;
}

// The document's world was replaced while the call was on its way.
bool KontextVerschwunden(const CdpAntwort& a) {
    // The answer carries only a message, so its wording has to decide. A timeout does not match
    // and neither does an exception in the script, which comes as a successful answer; repeating
    // those could run a script twice.
    return !a.ok &&
           (a.fehler.find("not found") != std::string::npos || a.fehler.find("Cannot find") != std::string::npos);
}

}  // namespace

// Only stores the identity; nothing is sent before Einrichten. The target id is also the id of the
// page's main frame, which is why frame ids are compared with zielId_ to recognise the main
// document.
Seite::Seite(Browser& browser, std::string zielId, std::string sitzung, int nummer)
    : browser_(browser), zielId_(std::move(zielId)), sitzung_(std::move(sitzung)), nummer_(nummer) {}

Seite::~Seite() {
    if (ansicht_) ansicht_->SeiteLoesen();
}

// Used for the page's own session and, with `frame` set, for the session of a frame in another
// process. Focus emulation and device metrics are left out for a frame, as they are set on the
// page's session.
void Seite::Einrichten(const std::string& sitzung, bool frame) {
    sitzungen_.insert(sitzung);
    // Set before the first command: Runtime.enable makes the browser report the contexts that
    // exist already, and those events have to find this handler.
    browser_.protokoll_.ZielSetzen(sitzung, [this](const CdpEreignis& e) { Ereignis(e); });
    // All of it goes out before the target runs; no answer is awaited in between (a paused popup
    // answers Page.enable only once it runs).
    Browser& b = browser_;
    b.Senden("Page.enable", {}, sitzung);
    b.Senden("Runtime.enable", {}, sitzung);
    b.Senden("Network.enable", {}, sitzung);
    // Ereignis reports Geladen only from the "load" lifecycle event, so without this switch no
    // document would be reported as loaded.
    b.Senden("Page.setLifecycleEventsEnabled", JsonWert::Objekt({{"enabled", true}}), sitzung);
    // New child targets are held until their own Runtime.runIfWaitingForDebugger, which leaves
    // time to set them up. With flatten they speak over the same connection under a session id of
    // their own.
    b.Senden("Target.setAutoAttach",
             JsonWert::Objekt({{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}}), sitzung);
    if (!frame) {
        // Without it a page behind another counts as hidden and paints nothing.
        b.Senden("Emulation.setFocusEmulationEnabled", JsonWert::Objekt({{"enabled", true}}), sitzung);
        GeraetemasseSenden();
    }
    // Settings made earlier are repeated here, because a session that attaches later, such as that
    // of a new frame, knows nothing of them.
    if (!userAgent_.empty())
        b.Senden("Network.setUserAgentOverride", JsonWert::Objekt({{"userAgent", userAgent_}}), sitzung);
    if (bilderBlockiert_ || medienBlockiert_) BlockierungSenden(sitzung);
    // The binding is tied to the named world, so the page's own scripts do not see it. It goes out
    // before the script that is to run in that world.
    b.Senden("Runtime.addBinding", JsonWert::Objekt({{"name", kMeldeBindung}, {"executionContextName", kSkriptWelt}}),
             sitzung);
    // worldName makes the browser create a separate world in each new document, and its creation
    // event fills kontexte_. runImmediately does the same for documents that exist already;
    // otherwise they would have no world until the next navigation.
    b.Senden("Page.addScriptToEvaluateOnNewDocument",
             JsonWert::Objekt({{"source", kSeiteSkript}, {"worldName", kSkriptWelt}, {"runImmediately", true}}),
             sitzung);
    // Has to stay last: it releases a paused target, and any setting sent after it could come too
    // late for the first document.
    b.Senden("Runtime.runIfWaitingForDebugger", {}, sitzung);
}

void Seite::Melden(SeitenEreignis e) {
    if (beiEreignis) beiEreignis(e);
}

// Reports the end of the page once, with the first reason given. The flag is set before the
// report, so a nested call returns at once; it also ends the wait in KontextVon and keeps
// Schliessen from sending a command.
void Seite::WegMelden(const std::wstring& grund) {
    if (weg_) return;
    weg_ = true;
    if (ansicht_) ansicht_->Neuzeichnen();
    Melden({SeitenEreignis::Art::Weg, "", true, url_, L"", grund});
}

// Receives the events of the page's own session and of its frame sessions; e.sitzung tells them
// apart. State is changed before the matching report goes out, so a listener that asks the page
// during the callback sees the new state.
void Seite::Ereignis(const CdpEreignis& e) {
    const std::string& m = e.methode;
    const JsonWert& p = e.params;
    auto frameEreignis = [&](SeitenEreignis::Art art, const std::string& frame) {
        Melden({art, frame, frame == zielId_, {}, {}, {}});
    };
    if (m == "Runtime.executionContextCreated") {
        const JsonWert k = p.Feld("context");
        // Only the world created by Einrichten is recorded. The page's own contexts are ignored,
        // so a frame has at most one entry.
        if (k.FeldText("name") == kSkriptWelt) {
            const std::string frame = k.Feld("auxData").FeldText("frameId");
            // A new document's world replaces the entry of the old one, even if the old one has
            // not been reported destroyed yet.
            kontexte_[frame] = {k.FeldZahl("id"), k.FeldText("uniqueId"), e.sitzung};
            kontextFrames_[k.FeldText("uniqueId")] = frame;
        }
    } else if (m == "Runtime.executionContextDestroyed") {
        // Ids repeat across renderer processes, and the old process may report late: only the
        // unique id says which context went.
        auto it = kontextFrames_.find(p.FeldText("executionContextUniqueId"));
        if (it != kontextFrames_.end()) {
            auto k = kontexte_.find(it->second);
            // Example: a frame had world u1 and already has u2 when the end of u1 is reported.
            // kontextFrames_ still leads from u1 to the frame, but the frame's entry holds u2 and
            // stays; only the u1 link is removed.
            if (k != kontexte_.end() && k->second.eindeutig == it->first) kontexte_.erase(k);
            kontextFrames_.erase(it);
        }
    } else if (m == "Runtime.executionContextsCleared") {
        // This event names no single context, so everything from its session goes. Frames held by
        // other sessions keep their worlds.
        for (auto it = kontexte_.begin(); it != kontexte_.end();) {
            if (it->second.sitzung == e.sitzung) {
                kontextFrames_.erase(it->second.eindeutig);
                it = kontexte_.erase(it);
            } else {
                ++it;
            }
        }
    } else if (m == "Page.frameStartedLoading") {
        frameEreignis(SeitenEreignis::Art::LadenBegonnen, p.FeldText("frameId"));
    } else if (m == "Page.frameNavigated") {
        // If a load failed, the frame shows the browser's error page and "url" is that page's
        // address; "unreachableUrl" holds the address that was asked for.
        const JsonWert f = p.Feld("frame");
        const std::string id = f.FeldText("id");
        const std::wstring url =
            f.Hat("unreachableUrl") ? f.Feld("unreachableUrl").AlsWText() : f.Feld("url").AlsWText();
        if (id == zielId_) {
            url_ = url;
            // The navigation has been committed, so the address noted from the request is settled.
            // Left in place, it would make the load event report Navigiert a second time.
            offeneDokumentUrl_.clear();
            if (ansicht_) ansicht_->NeuesDokument();
        }
        Melden({SeitenEreignis::Art::Navigiert, id, id == zielId_, url, {}, {}});
    } else if (m == "Page.navigatedWithinDocument") {
        if (p.FeldText("frameId") == zielId_) url_ = p.Feld("url").AlsWText();
    } else if (m == "Page.lifecycleEvent") {
        if (p.FeldText("name") == "load") {
            const std::string frame = p.FeldText("frameId");
            // The noted address is still there only if no frameNavigated came for the main frame
            // since the request. Navigiert is then made up for here, so that listeners get it
            // before Geladen.
            if (frame == zielId_ && !offeneDokumentUrl_.empty()) {
                url_ = std::move(offeneDokumentUrl_);
                offeneDokumentUrl_.clear();
                Melden({SeitenEreignis::Art::Navigiert, frame, true, url_, {}, {}});
            }
            frameEreignis(SeitenEreignis::Art::Geladen, frame);
        }
    } else if (m == "Page.frameStoppedLoading") {
        if (p.FeldText("frameId") == zielId_) angehalten_ = true;
        frameEreignis(SeitenEreignis::Art::Gestoppt, p.FeldText("frameId"));
    } else if (m == "Network.requestWillBeSent") {
        const std::string typ = p.FeldText("type");
        // A redirect sends it again with the new address.
        if (typ == "Document" && p.FeldText("frameId") == zielId_)
            offeneDokumentUrl_ = p.Feld("request").Feld("url").AlsWText();
        // The finished event names only the request id, so the type is kept until then. A redirect
        // reuses the id: it overwrites this entry and reports AnfrageBegonnen again, while the end
        // is reported once.
        anfrageTypen_[p.FeldText("requestId")] = typ;
        Melden({SeitenEreignis::Art::AnfrageBegonnen,
                p.FeldText("frameId"),
                p.FeldText("frameId") == zielId_,
                p.Feld("request").Feld("url").AlsWText(),
                common::Utf8Dekodieren(typ),
                {}});
    } else if (m == "Network.loadingFinished" || m == "Network.loadingFailed") {
        auto it = anfrageTypen_.find(p.FeldText("requestId"));
        // A request that began before Network.enable has no entry; the type in the event itself,
        // if there is one, is used instead.
        const std::string typ = it != anfrageTypen_.end() ? it->second : p.FeldText("type");
        if (it != anfrageTypen_.end()) anfrageTypen_.erase(it);
        // These events do not name a frame, hence the empty id and the false main flag. The last
        // field holds the error text and is empty for a request that succeeded.
        Melden({SeitenEreignis::Art::AnfrageFertig,
                "",
                false,
                {},
                common::Utf8Dekodieren(typ),
                m == "Network.loadingFailed" ? p.Feld("errorText").AlsWText() : L""});
    } else if (m == "Page.windowOpen") {
        Melden({SeitenEreignis::Art::FensterOeffnen,
                "",
                true,
                p.Feld("url").AlsWText(),
                {},
                p.Feld("windowName").AlsWText()});
    } else if (m == "Page.javascriptDialogOpening") {
        // Answered at once as closing the box answers it, so no script waits on a box nobody sees:
        // confirm false, prompt null. A question before leaving the page is answered "leave", or a
        // navigation the macro asked for would stay on the old page.
        const std::string typ = p.FeldText("type");
        // The answer goes to the session that reported the box, which can be a frame's, and is
        // sent before the listener is told. A listener therefore only learns of the box and cannot
        // choose the answer.
        browser_.Senden("Page.handleJavaScriptDialog",
                        JsonWert::Objekt({{"accept", typ == "alert" || typ == "beforeunload"}}), e.sitzung);
        Melden({SeitenEreignis::Art::Dialog, "", true, url_, p.Feld("type").AlsWText(), p.Feld("message").AlsWText()});
    } else if (m == "Runtime.bindingCalled") {
        if (p.FeldText("name") == kMeldeBindung) {
            std::string frame;
            // The event names the context by its numeric id, which can repeat in another process,
            // so the session has to match too. If the world is no longer in the table, the frame
            // id stays empty.
            for (const auto& [f, k] : kontexte_)
                if (k.id == p.FeldZahl("executionContextId") && k.sitzung == e.sitzung) frame = f;
            Melden({SeitenEreignis::Art::Bindung, frame, frame == zielId_, {}, {}, p.Feld("payload").AlsWText()});
        }
    } else if (m == "Fetch.requestPaused") {
        // BlockierungSenden asks only for the blocked resource types, so a paused request needs no
        // further test. It has to be answered, or it would stay paused.
        browser_.Senden("Fetch.failRequest",
                        JsonWert::Objekt({{"requestId", p.FeldText("requestId")}, {"errorReason", "BlockedByClient"}}),
                        e.sitzung);
    } else if (m == "Page.screencastFrame") {
        // "sessionId" is here the number of the screencast frame, not a protocol session. The
        // browser holds back further frames until earlier ones are acknowledged, so this happens
        // even when the picture itself is dropped.
        browser_.Senden("Page.screencastFrameAck", JsonWert::Objekt({{"sessionId", p.FeldZahl("sessionId")}}),
                        e.sitzung);
        // A picture can still arrive after ScreencastStoppen and is dropped by the flag. The
        // others go on still Base64 encoded, marked with the generation in which they were
        // received.
        if (screencast_) browser_.post_.Einwerfen({nummer_, generation_, p.FeldText("data"), castBreite_, castHoehe_});
    } else if (m == "Target.attachedToTarget") {
        browser_.Angehaengt(e);
    } else if (m == "Target.detachedFromTarget") {
        const std::string s = p.FeldText("sessionId");
        // The page's own session is not taken out here. For others erase returns 1 only if the
        // session was registered, so the target is removed once. Entries in frameSitzung_ stay,
        // which is why Dokumente checks them against sitzungen_.
        if (s != sitzung_ && sitzungen_.erase(s)) browser_.protokoll_.ZielEntfernen(s);
    } else if (m == "Inspector.targetCrashed" && e.sitzung == sitzung_) {
        // Only a crash in the page's own session ends the page; the crash of a frame's separate
        // process does not.
        WegMelden(L"abgestürzt");
    }
}

// The size set through Ansicht is the fallback; a view with a real client area takes precedence.
// The client rectangle starts at 0,0, so its right and bottom edges are the width and height.
void Seite::GeraetemasseSenden() {
    int b = breite_, h = hoehe_;
    RECT r{};
    // A view without a size (not laid out yet) leaves the page at the size it had.
    if (ansicht_ && GetClientRect(ansicht_->Handle(), &r) && r.right > 0 && r.bottom > 0) {
        b = r.right;
        h = r.bottom;
    }
    const Geraetemasse g = GeraetemasseFuer(b, h, zoom_);
    browser_.Senden(
        "Emulation.setDeviceMetricsOverride",
        JsonWert::Objekt(
            {{"width", g.breite}, {"height", g.hoehe}, {"deviceScaleFactor", g.skalierung}, {"mobile", false}}),
        sitzung_);
}

void Seite::Ansicht(int breite, int hoehe) {
    // A size of 0 would mean "no override" to the browser, so at least 1 is kept: Ansicht(0, 600)
    // stores 1 and 600.
    breite_ = std::max(1, breite);
    hoehe_ = std::max(1, hoehe);
    GeraetemasseSenden();
}

void Seite::ZoomSetzen(int prozent) {
    // The number as given is kept beside the limited one; the metrics and the screen coordinates
    // use only the limited zoom_.
    zoomGeschrieben_ = prozent;
    zoom_ = ZoomBegrenzt(prozent);
    GeraetemasseSenden();
    if (ansicht_) ansicht_->GroesseGeaendert();
}

bool Seite::UserAgent(const std::wstring& agent) {
    // Stored first, so that Einrichten passes it on to sessions that attach later.
    userAgent_ = agent;
    bool ok = true;
    // The call stands before `&& ok`, so a failure in one session does not skip the remaining
    // ones; the result is true only if all calls succeeded.
    for (const auto& s : sitzungen_)
        ok = browser_.Aufruf("Network.setUserAgentOverride", JsonWert::Objekt({{"userAgent", agent}}), s).ok && ok;
    return ok;
}

// Builds the whole pattern list from both switches, as a new list replaces the earlier one. Images
// alone give one pattern, both switches give two, and none turns interception off. The "Request"
// stage stops a request before it is sent.
void Seite::BlockierungSenden(const std::string& sitzung) {
    JsonWert muster = JsonWert::Liste();
    if (bilderBlockiert_) muster.Anhaengen(JsonWert::Objekt({{"resourceType", "Image"}, {"requestStage", "Request"}}));
    if (medienBlockiert_) muster.Anhaengen(JsonWert::Objekt({{"resourceType", "Media"}, {"requestStage", "Request"}}));
    if (muster.Laenge() == 0)
        browser_.Senden("Fetch.disable", {}, sitzung);
    else
        browser_.Senden("Fetch.enable", JsonWert::Objekt({{"patterns", muster}}), sitzung);
}

bool Seite::Blockieren(bool bilder, bool medien) {
    bilderBlockiert_ = bilder;
    medienBlockiert_ = medien;
    for (const auto& s : sitzungen_) BlockierungSenden(s);
    // The Fetch commands go out without waiting. This trivial evaluation follows them on the
    // page's session, and its answer is the result: it shows that the session responds, not that
    // each Fetch command succeeded.
    return browser_.Aufruf("Runtime.evaluate", JsonWert::Objekt({{"expression", "0"}}), sitzung_).ok;
}

bool Seite::CacheAus(bool aus) {
    bool ok = true;
    for (const auto& s : sitzungen_)
        ok = browser_.Aufruf("Network.setCacheDisabled", JsonWert::Objekt({{"cacheDisabled", aus}}), s).ok && ok;
    return ok;
}

namespace {
// Right after a new document came the browser can refuse a page's navigation calls for a moment
// ("Not attached to an active page"), until that document is the active one: such a call is made again
// for a few seconds, as a user would click again.
constexpr int64_t kNichtAktivFrist = 5000;
CdpAntwort NavigationsAufruf(Browser& b, std::string_view methode, const JsonWert& params, const std::string& sitzung) {
    CdpAntwort a = b.Aufruf(methode, params, sitzung);
    // The limit counts from the first answer, so the whole call can take longer than 5000 ms: the
    // first call comes before it, and an attempt begun just in time may still run past it.
    const int64_t ende = common::MillisekundenZaehler() + kNichtAktivFrist;
    // Only this one refusal is repeated. Any other error, including a timeout, is returned at
    // once, since such a command may already have taken effect.
    while (!a.ok && a.fehler.find("Not attached to an active page") != std::string::npos &&
           common::MillisekundenZaehler() < ende) {
        // The condition is never true, so this is a plain pause. With 50 ms between attempts there
        // are at most about 100 repeats.
        MaschinenWarten(50, [] { return false; });
        a = b.Aufruf(methode, params, sitzung);
    }
    return a;
}
}  // namespace

// Returns true if the navigation was accepted without an error; the loading itself is reported
// later through events. `fehler`, if given, is written in both cases and is empty on success.
bool Seite::Navigieren(const std::wstring& url, std::wstring* fehler) {
    const CdpAntwort a = NavigationsAufruf(browser_, "Page.navigate", JsonWert::Objekt({{"url", url}}), sitzung_);
    // Page.navigate can be answered successfully and still carry an errorText, for instance when
    // the host is not found. Both kinds of failure end up in one text, and an empty text means
    // success.
    std::wstring f = a.ok ? a.ergebnis.Feld("errorText").AlsWText() : common::Utf8Dekodieren(a.fehler);
    if (fehler) *fehler = f;
    return f.empty();
}

// Neither waits nor repeats a refused call, unlike Navigieren; a failure is not returned to the
// caller.
void Seite::NavigationStarten(const std::wstring& url) {
    browser_.Senden("Page.navigate", JsonWert::Objekt({{"url", url}}), sitzung_);
}

bool Seite::Neuladen() { return NavigationsAufruf(browser_, "Page.reload", {}, sitzung_).ok; }
bool Seite::Stoppen() { return NavigationsAufruf(browser_, "Page.stopLoading", {}, sitzung_).ok; }

namespace {
// Moves by `schritt` entries. Example: with about:blank, A, B and current index 2, step -1 aims at
// 1 and shows A. Another step back aims at 0, which lies before the beginning at 1, and returns
// false.
bool Verlauf(Browser& b, const std::string& sitzung, int schritt) {
    const CdpAntwort h = NavigationsAufruf(b, "Page.getNavigationHistory", {}, sitzung);
    if (!h.ok) return false;
    const int64_t ziel = h.ergebnis.FeldZahl("currentIndex") + schritt;
    const JsonWert eintraege = h.ergebnis.Feld("entries");
    // The about:blank a page is made with comes before anything was loaded into it: its history begins
    // after it. Going back there would show a page that closes itself as soon as it is complete.
    int64_t anfang = 0;
    // Only the blank entries at the very start are passed over; an about:blank visited later
    // remains a normal entry.
    while (anfang < static_cast<int64_t>(eintraege.Laenge()) &&
           eintraege.Element(static_cast<size_t>(anfang)).Feld("url").AlsWText() == L"about:blank")
        ++anfang;
    // Covers both ends of the history, and also an empty list, before an entry is read.
    if (ziel < anfang || ziel >= static_cast<int64_t>(eintraege.Laenge())) return false;
    return NavigationsAufruf(
               b, "Page.navigateToHistoryEntry",
               JsonWert::Objekt({{"entryId", eintraege.Element(static_cast<size_t>(ziel)).FeldZahl("id")}}), sitzung)
        .ok;
}
}  // namespace

bool Seite::Zurueck() { return Verlauf(browser_, sitzung_, -1); }
bool Seite::Vor() { return Verlauf(browser_, sitzung_, 1); }

void Seite::Schliessen() {
    if (!weg_) browser_.Aufruf("Target.closeTarget", JsonWert::Objekt({{"targetId", zielId_}}));
}

// Reads the title from the live document, so it can wait for the document's world. Failure and a
// page without a title both give an empty text.
std::wstring Seite::Titel() {
    auto t = Auswerten(ObersteDokument(), "document.title");
    return t ? t->AlsWText() : L"";
}

// Built from the kept state without asking the browser. A context of 0 means that the world is not
// known yet; Auswerten looks it up by frame id anyway.
Dokument Seite::ObersteDokument() {
    Dokument d;
    d.frameId = zielId_;
    d.sitzung = sitzung_;
    auto it = kontexte_.find(zielId_);
    d.kontext = it != kontexte_.end() ? it->second.id : 0;
    d.url = url_;
    return d;
}

// Works in rounds: frame trees, owner elements, their script objects, then their places. A frame
// that drops out of a round stays in the list with position 0 and no offset of its own. Without
// `mitVersatz`, offsets are measured only where siblings have to be ordered, so they must not be
// relied on.
std::vector<Dokument> Seite::Dokumente(bool mitVersatz) {
    std::vector<FrameEintrag> frames;
    std::map<std::string, std::wstring> urls;
    std::map<std::string, std::string> sitzungVon;  // frame -> session that holds its document
    // Each step's calls go out together: one round trip per step, not one per frame.
    const std::vector<std::string> sitzungen(sitzungen_.begin(), sitzungen_.end());
    std::vector<Browser::CdpBefehl> baeume;
    for (const auto& s : sitzungen) baeume.push_back({"Page.getFrameTree", {}, s});
    // The answers are taken to stand in the order of the commands; here and in the later rounds
    // the index is the only link between them.
    const std::vector<CdpAntwort> baumAntworten = browser_.Aufrufe(baeume);
    for (size_t i = 0; i < sitzungen.size(); ++i) {
        if (!baumAntworten[i].ok) continue;
        // Only the frames added by this tree are assigned to its session; those found through an
        // earlier tree keep theirs.
        const size_t vorher = frames.size();
        FramesSammeln(baumAntworten[i].ergebnis.Feld("frameTree"), frames, urls);
        for (size_t k = vorher; k < frames.size(); ++k) sitzungVon[frames[k].id] = sitzungen[i];
    }
    // Out-of-process frames belong to their own session, whatever the parent's tree says.
    for (const auto& [frame, s] : frameSitzung_)
        if (sitzungen_.count(s)) sitzungVon[frame] = s;
    // The main frame must have no parent: it gets no owner lookup, and the offset loop below ends
    // at it.
    for (auto& f : frames)
        if (f.id == zielId_) f.eltern.clear();

    // Each frame element's place among its document's frame elements and its content's offset.
    struct Besitzer {
        // Points into `frames`, which must not grow from here on, or the pointer would dangle. The
        // same goes for `besitzer` once `weiter` points into it.
        FrameEintrag* frame;
        std::string sitzung;
        int64_t kontext;
        std::string objekt;
    };
    std::map<std::string, int> geschwister;  // parent -> number of its frames
    for (const auto& f : frames)
        if (!f.eltern.empty()) ++geschwister[f.eltern];
    std::vector<Besitzer> besitzer;
    std::vector<Browser::CdpBefehl> befehle;
    for (auto& f : frames) {
        // An only child is at position 0 already, so it needs no calls unless offsets are wanted.
        // With two or more siblings each one is asked for its index.
        if (f.eltern.empty() || (!mitVersatz && geschwister[f.eltern] < 2)) continue;
        const auto eltern = sitzungVon.find(f.eltern);
        const auto kontext = kontexte_.find(f.eltern);
        // The owner element lives in the parent's document, so the parent's session and world are
        // needed. If either is unknown, the frame is not measured.
        if (eltern == sitzungVon.end() || kontext == kontexte_.end()) continue;
        const std::string& s = eltern->second;
        // insert reports true only the first time, so DOM.enable is sent once per session, and
        // before the first DOM.getFrameOwner there.
        if (domAn_.insert(s).second) browser_.Aufruf("DOM.enable", {}, s);
        besitzer.push_back({&f, s, kontext->second.id, {}});
        befehle.push_back({"DOM.getFrameOwner", JsonWert::Objekt({{"frameId", f.id}}), s});
    }
    std::vector<CdpAntwort> antworten = browser_.Aufrufe(befehle);
    befehle.clear();
    std::vector<Besitzer*> weiter;
    for (size_t i = 0; i < besitzer.size(); ++i) {
        if (!antworten[i].ok) continue;
        weiter.push_back(&besitzer[i]);
        // Resolving the node in the parent's script world makes the later function run there too,
        // apart from the page's own scripts. Commands and `weiter` grow together, so their indexes
        // match.
        befehle.push_back({"DOM.resolveNode",
                           JsonWert::Objekt({{"backendNodeId", antworten[i].ergebnis.FeldZahl("backendNodeId")},
                                             {"executionContextId", besitzer[i].kontext}}),
                           besitzer[i].sitzung});
    }
    antworten = browser_.Aufrufe(befehle);
    befehle.clear();
    std::vector<Besitzer*> aufgeloest;
    for (size_t i = 0; i < weiter.size(); ++i) {
        weiter[i]->objekt = antworten[i].ergebnis.Feld("object").FeldText("objectId");
        // A failed resolve has no object id. Such a frame leaves the round here, before it could
        // shift the pairing of commands and `aufgeloest`.
        if (weiter[i]->objekt.empty()) continue;
        aufgeloest.push_back(weiter[i]);
        befehle.push_back(
            {"Runtime.callFunctionOn",
             JsonWert::Objekt(
                 {{"objectId", weiter[i]->objekt}, {"functionDeclaration", kFrameLage}, {"returnByValue", true}}),
             weiter[i]->sitzung});
    }
    antworten = browser_.Aufrufe(befehle);
    std::map<std::string, Punkt> versatz;
    for (size_t i = 0; i < aufgeloest.size(); ++i) {
        // The browser keeps the element alive for this handle until it is released. Nothing
        // depends on the answer, so it is not awaited.
        browser_.Senden("Runtime.releaseObject", JsonWert::Objekt({{"objectId", aufgeloest[i]->objekt}}),
                        aufgeloest[i]->sitzung);
        const JsonWert w = antworten[i].ergebnis.Feld("result").Feld("value");
        aufgeloest[i]->frame->position = static_cast<int>(w.FeldZahl("i", 0));
        // The origin is the element's edge plus border and padding: a frame at left 100 with a
        // border of 2 and no padding gives x = 102 in the parent's viewport.
        versatz[aufgeloest[i]->frame->id] = {w.Feld("x").AlsZahl(), w.Feld("y").AlsZahl()};
    }
    std::map<std::string, std::string> elternVon;
    for (const auto& f : frames) elternVon[f.id] = f.eltern;
    std::vector<Dokument> dokumente;
    for (const auto& id : DokumentReihenfolge(frames)) {
        Dokument d;
        d.frameId = id;
        d.sitzung = sitzungVon.count(id) ? sitzungVon[id] : sitzung_;
        auto k = kontexte_.find(id);
        d.kontext = k != kontexte_.end() ? k->second.id : 0;
        d.url = urls[id];
        // Offsets add up along the chain of parents.
        for (std::string f = id; !elternVon[f].empty(); f = elternVon[f]) {
            // Example: frame A at 10,20 in the page and frame B at 5,5 inside A give B an offset
            // of 15,25. A frame that was not measured adds 0, and the main document keeps 0,0.
            d.versatz.x += versatz[f].x;
            d.versatz.y += versatz[f].y;
        }
        dokumente.push_back(std::move(d));
    }
    return dokumente;
}

// Separates two kinds of failure: the command itself failed, or it ran and the script threw. A
// script that returns nothing still gives a set optional, so an empty optional means failure.
std::optional<JsonWert> Seite::Ergebnis(const CdpAntwort& a, std::wstring* fehler) {
    if (!a.ok) {
        if (fehler) *fehler = common::Utf8Dekodieren(a.fehler);
        return std::nullopt;
    }
    if (a.ergebnis.Hat("exceptionDetails")) {
        if (fehler) {
            const JsonWert x = a.ergebnis.Feld("exceptionDetails");
            *fehler = x.Feld("exception").Feld("description").AlsWText();
            // A thrown value that is not an Error object can lack a description; the general text
            // of the exception is used then.
            if (fehler->empty()) *fehler = x.Feld("text").AlsWText();
        }
        return std::nullopt;
    }
    return a.ergebnis.Feld("result").Feld("value");
}

// Returns at once if the world is known, otherwise after at most `warten` ms, or sooner if the
// page is gone. The wait can succeed only because Ereignis fills kontexte_ meanwhile.
std::optional<Seite::Kontext> Seite::KontextVon(const std::string& frame, int64_t warten) {
    // A document that is just being made gets its world a moment later.
    MaschinenWarten(warten, [&] { return kontexte_.count(frame) != 0 || weg_; });
    auto it = kontexte_.find(frame);
    if (it == kontexte_.end()) return std::nullopt;
    // Returned as a copy, because the caller waits for answers afterwards and Ereignis may remove
    // the entry during that time.
    return it->second;
}

bool Seite::WeltBesteht(const Dokument& d) const {
    // A list made before the world was there cannot tell: the world the frame has now counts.
    const auto it = kontexte_.find(d.frameId);
    // Example: a list entry with context 7 no longer holds once the frame has context 9. An entry
    // with context 0 holds as long as the frame has any world.
    return it != kontexte_.end() && (d.kontext == 0 || it->second.id == d.kontext);
}

// Runs in the world the frame has now, not in the one noted in d.kontext, so an older Dokument
// reaches the frame's present document. `fehler` is written only on failure.
std::optional<JsonWert> Seite::Auswerten(const Dokument& d, const std::string& ausdruck, std::wstring* fehler) {
    const auto k = KontextVon(d.frameId, 2000);
    if (!k) {
        if (fehler) *fehler = L"das Dokument hat keinen Skriptkontext";
        return std::nullopt;
    }
    auto auswerten = [&](const Kontext& kontext) {
        // returnByValue brings the result as plain JSON, so no remote object has to be released;
        // awaitPromise gives a promise's outcome instead of the promise.
        JsonWert params = JsonWert::Objekt({{"expression", ausdruck}, {"returnByValue", true}, {"awaitPromise", true}});
        // The unique id cannot hit a different context by accident; the numeric id serves only if
        // the browser supplied no unique one.
        if (!kontext.eindeutig.empty())
            params.Setzen("uniqueContextId", kontext.eindeutig);
        else
            params.Setzen("contextId", kontext.id);
        // The session recorded with the world comes first, since the frame may have moved to
        // another process after d was made.
        return browser_.Aufruf("Runtime.evaluate", params, kontext.sitzung.empty() ? d.sitzung : kontext.sitzung);
    };
    CdpAntwort a = auswerten(*k);
    if (KontextVerschwunden(a)) {
        // The document was replaced meanwhile; its successor's world follows shortly.
        auto it = kontexte_.find(d.frameId);
        // The dead entry has to go, or KontextVon would return it at once instead of waiting. It
        // is removed only if it is still the same world: Ereignis may have stored the successor
        // already.
        if (it != kontexte_.end() && it->second.eindeutig == k->eindeutig) kontexte_.erase(it);
        // There is just one repeat. If no new world appears in time, the first answer's error is
        // passed on; if the document is replaced again, the second one's is.
        if (const auto neu = KontextVon(d.frameId, 2000)) a = auswerten(*neu);
    }
    return Ergebnis(a, fehler);
}

std::optional<JsonWert> Seite::Aufrufen(const Dokument& d, const std::string& funktion,
                                        const std::vector<JsonWert>& argumente, std::wstring* fehler) {
    return Auswerten(d, Aufrufausdruck(funktion, argumente), fehler);
}

std::vector<std::optional<JsonWert>> Seite::AufrufenInAllen(const std::vector<Dokument>& dokumente,
                                                            const std::string& funktion,
                                                            const std::vector<JsonWert>& argumente) {
    return AufrufenJeDokument(dokumente, funktion, std::vector<std::vector<JsonWert>>(dokumente.size(), argumente));
}

// Gives one value per document in the same order, empty where the call failed; the error texts are
// not passed on.
std::vector<std::optional<JsonWert>> Seite::AufrufenJeDokument(const std::vector<Dokument>& dokumente,
                                                               const std::string& funktion,
                                                               const std::vector<std::vector<JsonWert>>& argumente) {
    std::vector<std::string> ausdruecke;
    // Documents beyond the end of `argumente` are called without arguments.
    for (size_t i = 0; i < dokumente.size(); ++i)
        ausdruecke.push_back(Aufrufausdruck(funktion, i < argumente.size() ? argumente[i] : std::vector<JsonWert>{}));
    std::vector<std::optional<JsonWert>> werte(dokumente.size());
    // Documents whose world is known go out together; the others, and any whose document was
    // replaced meanwhile, take the single call's way, which waits for the world.
    std::vector<size_t> gesendet;
    std::vector<Browser::CdpBefehl> befehle;
    for (size_t i = 0; i < dokumente.size(); ++i) {
        const auto it = kontexte_.find(dokumente[i].frameId);
        if (it == kontexte_.end()) continue;
        const Kontext& k = it->second;
        JsonWert params =
            JsonWert::Objekt({{"expression", ausdruecke[i]}, {"returnByValue", true}, {"awaitPromise", true}});
        if (!k.eindeutig.empty())
            params.Setzen("uniqueContextId", k.eindeutig);
        else
            params.Setzen("contextId", k.id);
        // Remembers which document each command belongs to. With three documents and no world for
        // the middle one, this holds 0 and 2, so answer 1 belongs to document 2 and document 1 is
        // left for the loop at the end.
        gesendet.push_back(i);
        befehle.push_back(
            {"Runtime.evaluate", std::move(params), k.sitzung.empty() ? dokumente[i].sitzung : k.sitzung});
    }
    const std::vector<CdpAntwort> antworten = browser_.Aufrufe(befehle);
    std::vector<bool> fertig(dokumente.size(), false);
    for (size_t j = 0; j < gesendet.size(); ++j) {
        if (KontextVerschwunden(antworten[j])) continue;
        werte[gesendet[j]] = Ergebnis(antworten[j], nullptr);
        // Means "answered", not "succeeded": a script that threw leaves an empty value but is not
        // run a second time.
        fertig[gesendet[j]] = true;
    }
    // These run one after another, and each can wait for its world, so several documents without
    // one add up their waiting times.
    for (size_t i = 0; i < dokumente.size(); ++i)
        if (!fertig[i]) werte[i] = Auswerten(dokumente[i], ausdruecke[i]);
    return werte;
}

namespace {
// Everything that is not a mouse event is sent as a key event. Optional key fields are left out
// when empty or 0 rather than sent as such.
std::pair<std::string, JsonWert> EingabeBefehl(const EingabeEreignis& e) {
    if (e.art == EingabeEreignis::Art::Maus) {
        JsonWert p = JsonWert::Objekt({{"type", e.typ},
                                       {"x", e.x},
                                       {"y", e.y},
                                       {"button", e.knopf},
                                       {"buttons", e.knoepfe},
                                       {"clickCount", e.klicks},
                                       {"modifiers", e.modifikatoren}});
        // The deltas belong to the wheel event alone, so they are added only there.
        if (e.typ == "mouseWheel") {
            p.Setzen("deltaX", e.deltaX);
            p.Setzen("deltaY", e.deltaY);
        }
        return {"Input.dispatchMouseEvent", std::move(p)};
    }
    JsonWert p = JsonWert::Objekt({{"type", e.typ}, {"modifiers", e.modifikatoren}});
    if (e.virtuelleTaste) {
        p.Setzen("windowsVirtualKeyCode", e.virtuelleTaste);
        p.Setzen("nativeVirtualKeyCode", e.virtuelleTaste);
    }
    if (!e.key.empty()) p.Setzen("key", e.key);
    if (!e.code.empty()) p.Setzen("code", e.code);
    // The text is what makes a key press type a character; without it the event is only the key
    // itself. The unmodified text is sent as the same string.
    if (!e.text.empty()) {
        p.Setzen("text", e.text);
        p.Setzen("unmodifiedText", e.text);
    }
    return {"Input.dispatchKeyEvent", std::move(p)};
}
}  // namespace

void Seite::EingabeSenden(const EingabeEreignis& e) {
    auto [methode, params] = EingabeBefehl(e);
    browser_.Senden(methode, params, sitzung_);
}

// Waits until the browser has answered the input, whereas EingabeSenden returns at once and cannot
// tell whether it arrived.
bool Seite::Eingabe(const EingabeEreignis& e) {
    auto [methode, params] = EingabeBefehl(e);
    return browser_.Aufruf(methode, params, sitzung_).ok;
}

// Inserts the text in one piece without key presses, so the page's key handlers do not run for it.
bool Seite::TextEinfuegen(const std::wstring& text) {
    return browser_.Aufruf("Input.insertText", JsonWert::Objekt({{"text", text}}), sitzung_).ok;
}

// The editing command rides on a key event that names no key; "selectAll" is such a command. The
// result is that of the key press alone.
bool Seite::Bearbeiten(const std::string& befehl) {
    JsonWert befehle = JsonWert::Liste();
    befehle.Anhaengen(befehl);
    const bool ok = browser_
                        .Aufruf("Input.dispatchKeyEvent",
                                JsonWert::Objekt({{"type", "rawKeyDown"}, {"commands", befehle}}), sitzung_)
                        .ok;
    // Sent even if the press failed, so that press and release stay paired.
    browser_.Aufruf("Input.dispatchKeyEvent", JsonWert::Objekt({{"type", "keyUp"}}), sitzung_);
    return ok;
}

std::optional<std::string> Seite::Bildschirmfoto(const char* format, int qualitaet, int64_t frist) {
    JsonWert params = JsonWert::Objekt({{"format", format}});
    // The comparison goes through string_view because two char pointers would compare addresses,
    // not contents. Quality applies to jpeg and is left out for other formats.
    if (std::string_view(format) == "jpeg") params.Setzen("quality", qualitaet);
    const CdpAntwort a = browser_.Aufruf("Page.captureScreenshot", params, sitzung_, frist);
    if (!a.ok) return std::nullopt;
    return Base64Dekodieren(a.ergebnis.FeldText("data"));
}

// Captures the document's full content size, not just the visible part. Content of 1000 by 3000
// with `skala` 0.5 gives 500 by 1500 pixels at a device scale of 1.
std::optional<std::string> Seite::GanzeSeite(double skala, const char* format) {
    const CdpAntwort m = browser_.Aufruf("Page.getLayoutMetrics", {}, sitzung_);
    if (!m.ok) return std::nullopt;
    const JsonWert inhalt = m.ergebnis.Feld("cssContentSize");
    const JsonWert clip = JsonWert::Objekt({{"x", 0},
                                            {"y", 0},
                                            {"width", inhalt.Feld("width").AlsZahl(1)},
                                            {"height", inhalt.Feld("height").AlsZahl(1)},
                                            {"scale", skala}});
    // captureBeyondViewport is needed because the clip normally reaches past the visible area. A
    // large page takes longer to draw, hence the 60 seconds.
    const CdpAntwort a = browser_.Aufruf(
        "Page.captureScreenshot",
        JsonWert::Objekt({{"format", format}, {"captureBeyondViewport", true}, {"clip", clip}}), sitzung_, 60000);
    if (!a.ok) return std::nullopt;
    return Base64Dekodieren(a.ergebnis.FeldText("data"));
}

std::optional<std::string> Seite::Mhtml() {
    const CdpAntwort a =
        browser_.Aufruf("Page.captureSnapshot", JsonWert::Objekt({{"format", "mhtml"}}), sitzung_, 60000);
    if (!a.ok) return std::nullopt;
    // MHTML arrives as text, so unlike the pictures it is not Base64 decoded.
    return a.ergebnis.FeldText("data");
}

// Gives nothing without a view, as there is no window to measure from. For a point inside a frame,
// d should come from Dokumente with offsets requested.
std::optional<BildschirmPunkt> Seite::SeiteZuBildschirm(const Dokument& d, Punkt punkt, bool mitFrames) const {
    if (!ansicht_) return std::nullopt;
    POINT ursprung{0, 0};
    ClientToScreen(ansicht_->Handle(), &ursprung);
    // The namespace is written out because the member function of the same name hides the free
    // one.
    return webmodule::SeiteZuBildschirm(punkt, d.versatz, mitFrames, ursprung.x, ursprung.y, zoom_);
}

void Seite::ScreencastStarten(int breite, int hoehe) {
    // The new generation is made known before the browser is asked for pictures, so those of an
    // earlier run carry an older number. The size is stored to go along with each picture.
    ++generation_;
    browser_.post_.GenerationSetzen(nummer_, generation_);
    screencast_ = true;
    castBreite_ = breite;
    castHoehe_ = hoehe;
    browser_.Senden(
        "Page.startScreencast",
        JsonWert::Objekt(
            {{"format", "jpeg"}, {"quality", 80}, {"maxWidth", breite}, {"maxHeight", hoehe}, {"everyNthFrame", 1}}),
        sitzung_);
}

void Seite::ScreencastStoppen() {
    if (!screencast_) return;
    screencast_ = false;
    // Raised on stopping as well, so pictures already handed to post_ belong to an outdated
    // generation. A second stop returns above and changes nothing.
    ++generation_;
    browser_.post_.GenerationSetzen(nummer_, generation_);
    browser_.Senden("Page.stopScreencast", {}, sitzung_);
}

}  // namespace tx::webmodule
