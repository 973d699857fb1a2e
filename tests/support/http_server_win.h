// A small HTTP server on the loopback interface for tests that drive the browser: pages written by
// the test, the requests it saw (with their headers), and a route that stalls mid-answer.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tx::test {

// Serves scripted pages over loopback, with one thread accepting connections and one thread per
// connection answering them. A worker gathers bytes until the header is complete, logs the
// request, looks up the route and sends a single answer, so each further request needs a new
// connection. Routes, the request log and the open sockets are shared between the test and these
// threads under `mutex_`, while `ende_` tells the loops to stop. A path without a route gets a
// 404, so set routes before the browser asks for them.
class HttpServer {
public:
    struct Antwort {
        std::string typ = "text/html; charset=utf-8";
        std::string inhalt;
        std::vector<std::string> kopfzeilen;  // extra header lines, e.g. "Set-Cookie: a=b"
        bool haengen = false;                 // send the header and a few bytes, then nothing more
        int verzoegerung = 0;                 // ms before the answer begins
        bool zwischenspeicherbar = false;     // the browser may keep it for an hour (else no-store)
    };
    struct Anfrage {
        // Kept as requested, query included: "/a?x=1" stays whole here, although the route lookup
        // uses only "/a".
        std::string pfad;
        std::map<std::string, std::string> kopf;  // names in lower case
    };

    HttpServer() {
        WSADATA d;
        WSAStartup(MAKEWORD(2, 2), &d);
        hoerer_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        // The zeroed struct leaves the port at 0, so bind picks a free one and getsockname reads
        // it back.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int n = sizeof a;
        bind(hoerer_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(hoerer_, 64);
        getsockname(hoerer_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        annehmer_ = std::thread([this] { Annehmen(); });
    }
    ~HttpServer() {
        // Set before the listener closes, so that the failing accept ends the loop instead of
        // retrying. The accept thread is joined first because it alone adds to `arbeiter_` and
        // `offen_`.
        ende_ = true;
        closesocket(hoerer_);
        annehmer_.join();
        {
            // The lock must be released before the workers are joined, since each takes it once
            // more on its way out.
            std::lock_guard<std::mutex> l(mutex_);
            for (SOCKET s : offen_) closesocket(s);
        }
        for (auto& t : arbeiter_) t.join();
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& pfad, const std::string& host = "127.0.0.1") const {
        return "http://" + host + ":" + std::to_string(port_) + pfad;
    }
    // Replaces an earlier route. Give the path without a query, because the lookup cuts the query
    // off.
    void Setzen(const std::string& pfad, Antwort a) {
        std::lock_guard<std::mutex> l(mutex_);
        routen_[pfad] = std::move(a);
    }
    void Seite(const std::string& pfad, const std::string& html) {
        // Filled by position, so `typ` and `inhalt` must stay the first two fields of Antwort.
        Setzen(pfad, Antwort{"text/html; charset=utf-8", html});
    }
    std::vector<Anfrage> Anfragen() {
        std::lock_guard<std::mutex> l(mutex_);
        return anfragen_;
    }
    // The last request for a path, if any.
    bool LetzteAnfrage(const std::string& pfad, Anfrage& a) {
        std::lock_guard<std::mutex> l(mutex_);
        // Searches from the newest entry and compares the query too; `a` stays untouched if
        // nothing matches.
        for (auto it = anfragen_.rbegin(); it != anfragen_.rend(); ++it)
            if (it->pfad == pfad) {
                a = *it;
                return true;
            }
        return false;
    }

private:
    void Annehmen() {
        while (!ende_) {
            SOCKET s = accept(hoerer_, nullptr, nullptr);
            if (s == INVALID_SOCKET) continue;
            std::lock_guard<std::mutex> l(mutex_);
            // Asked again under the lock, since shutdown may have begun while accept was
            // returning.
            if (ende_) {
                closesocket(s);
                break;
            }
            offen_.push_back(s);
            arbeiter_.emplace_back([this, s] { Bedienen(s); });
        }
    }
    void Bedienen(SOCKET s) {
        std::string puffer;
        char b[8192];
        while (!ende_) {
            const size_t kopfEnde = puffer.find("\r\n\r\n");
            if (kopfEnde != std::string::npos) {
                Anfrage a;
                const std::string kopf = puffer.substr(0, kopfEnde);
                puffer.erase(0, kopfEnde + 4);
                size_t pos = kopf.find("\r\n");
                const std::string zeile = kopf.substr(0, pos);
                // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, which gives the 6
                // characters from index 4.
                const size_t l1 = zeile.find(' '), l2 = zeile.find(' ', l1 + 1);
                a.pfad = zeile.substr(l1 + 1, l2 - l1 - 1);
                while (pos != std::string::npos && pos < kopf.size()) {
                    const size_t e = kopf.find("\r\n", pos + 2);
                    const std::string z =
                        kopf.substr(pos + 2, e == std::string::npos ? std::string::npos : e - pos - 2);
                    const size_t dp = z.find(':');
                    if (dp != std::string::npos) {
                        std::string name = z.substr(0, dp);
                        std::transform(name.begin(), name.end(), name.begin(),
                                       [](unsigned char c) { return std::tolower(c); });
                        a.kopf[name] = z.substr(z.find_first_not_of(' ', dp + 1));
                    }
                    pos = e;
                }
                Antwort antwort;
                bool gefunden = false;
                {
                    std::lock_guard<std::mutex> l(mutex_);
                    // Logged before anything is sent: once a client has an answer, its request can
                    // be found.
                    anfragen_.push_back(a);
                    const std::string ohneAnfrage = a.pfad.substr(0, a.pfad.find('?'));
                    auto it = routen_.find(ohneAnfrage);
                    if (it != routen_.end()) {
                        // Copied, so the delay and the sending run without the lock.
                        antwort = it->second;
                        gefunden = true;
                    }
                }
                // Short steps let shutdown interrupt the delay; 50 ms rounds up to three sleeps of
                // 20.
                for (int t = 0; t < antwort.verzoegerung && !ende_; t += 20) Sleep(20);
                std::string r = gefunden ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
                r += "Content-Type: " + antwort.typ + "\r\nCache-Control: " +
                     (antwort.zwischenspeicherbar ? "max-age=3600" : "no-store") + "\r\n";
                // A stalled answer promises 1000000 bytes but sends 10, so the client goes on
                // waiting.
                r += "Content-Length: " + std::to_string(antwort.haengen ? 1000000 : antwort.inhalt.size()) + "\r\n";
                for (const auto& k : antwort.kopfzeilen) r += k + "\r\n";
                r += antwort.haengen ? "\r\n" : "Connection: close\r\n\r\n";
                r += antwort.haengen ? std::string("angefangen") : antwort.inhalt;
                send(s, r.data(), static_cast<int>(r.size()), 0);
                if (antwort.haengen) {
                    while (!ende_) Sleep(20);  // never more
                }
                // Ends only the sending side; recv then runs until the client closes.
                shutdown(s, SD_SEND);
                // Let the client read everything before the socket goes.
                while (!ende_ && recv(s, b, sizeof b, 0) > 0) {
                }
                break;
            }
            const int n = recv(s, b, sizeof b, 0);
            if (n <= 0) break;
            puffer.append(b, static_cast<size_t>(n));
        }
        std::lock_guard<std::mutex> l(mutex_);
        auto it = std::find(offen_.begin(), offen_.end(), s);
        if (it != offen_.end()) {
            offen_.erase(it);
            closesocket(s);
        }
    }

    SOCKET hoerer_ = INVALID_SOCKET;
    int port_ = 0;
    std::atomic<bool> ende_{false};
    std::thread annehmer_;
    std::mutex mutex_;
    // Finished threads stay here until the destructor joins them.
    std::vector<std::thread> arbeiter_;
    std::vector<SOCKET> offen_;
    std::map<std::string, Antwort> routen_;
    std::vector<Anfrage> anfragen_;
};

}  // namespace tx::test
