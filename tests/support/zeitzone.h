#pragma once
// The process's time zone set for a while (native builds: the C library reads TZ).

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tx::test {

#ifndef _WIN32
// Sets TZ (a POSIX zone such as "<+05>-5", five hours east of UTC) until destroyed.
class Zeitzone {
public:
    explicit Zeitzone(const char* zone) {
        if (const char* alt = std::getenv("TZ")) vorher_ = alt;
        Setzen(zone);
    }
    ~Zeitzone() {
        if (vorher_)
            Setzen(vorher_->c_str());
        else {
            unsetenv("TZ");
            tzset();
        }
    }
    Zeitzone(const Zeitzone&) = delete;
    Zeitzone& operator=(const Zeitzone&) = delete;

    static void Setzen(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> vorher_;
};
#endif

}  // namespace tx::test
