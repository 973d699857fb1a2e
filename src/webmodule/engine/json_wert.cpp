// The one file that includes the JSON library.
#include "webmodule/engine/json_wert.h"

#include <nlohmann/json.hpp>

#include "common/utf8.h"

namespace tx::webmodule {

// Moving from a JsonWert leaves its pointer empty. The type tests, Text, Setzen, Anhaengen and the
// comparison take an empty pointer as JSON null, so new code must check `impl_` before using it.
struct JsonWert::Impl {
    nlohmann::json j;
};

JsonWert::JsonWert() : impl_(std::make_unique<Impl>()) {}
JsonWert::JsonWert(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
JsonWert::JsonWert(bool b) : JsonWert() { impl_->j = b; }
JsonWert::JsonWert(int n) : JsonWert() { impl_->j = n; }
JsonWert::JsonWert(int64_t n) : JsonWert() { impl_->j = n; }
JsonWert::JsonWert(double d) : JsonWert() { impl_->j = d; }
// A null pointer becomes the empty text, not JSON null.
JsonWert::JsonWert(const char* t) : JsonWert() { impl_->j = std::string(t ? t : ""); }
JsonWert::JsonWert(std::string_view t) : JsonWert() { impl_->j = std::string(t); }
JsonWert::JsonWert(const std::wstring& t) : JsonWert() { impl_->j = common::Utf8Kodieren(t); }
JsonWert::~JsonWert() = default;
JsonWert::JsonWert(const JsonWert& w) : impl_(std::make_unique<Impl>(*w.impl_)) {}
JsonWert::JsonWert(JsonWert&& w) noexcept : impl_(std::move(w.impl_)) {}
JsonWert& JsonWert::operator=(const JsonWert& w) {
    // Copies are deep: changing one value afterwards leaves the other as it was.
    if (this != &w) impl_ = std::make_unique<Impl>(*w.impl_);
    return *this;
}
JsonWert& JsonWert::operator=(JsonWert&& w) noexcept {
    impl_ = std::move(w.impl_);
    return *this;
}

// Fields are assigned by name, so of two fields with the same name the later one stays. Without
// fields the result is an empty object, not null.
JsonWert JsonWert::Objekt(std::initializer_list<std::pair<const char*, JsonWert>> felder) {
    JsonWert w;
    w.impl_->j = nlohmann::json::object();
    for (const auto& [name, wert] : felder) w.impl_->j[name] = wert.impl_ ? wert.impl_->j : nlohmann::json();
    return w;
}

// Set explicitly because a new value is null and would be written as `null` instead of `[]`.
JsonWert JsonWert::Liste() {
    JsonWert w;
    w.impl_->j = nlohmann::json::array();
    return w;
}

namespace {
int HexZiffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of an escape "\uXXXX" at `i`, -1 when there is none.
int Escape(std::string_view t, size_t i) {
    // An escape takes six characters: the backslash, the `u` and four hex digits. The length is
    // tested first, so an `i` past the end also gives -1 and the caller may look ahead freely.
    if (i + 6 > t.size() || t[i] != '\\' || t[i + 1] != 'u') return -1;
    int u = 0;
    for (size_t k = i + 2; k < i + 6; ++k) {
        const int z = HexZiffer(t[k]);
        if (z < 0) return -1;
        u = u * 16 + z;
    }
    return u;
}

// A page's text may hold a surrogate without its partner, which the browser sends as an escape of its
// own and the JSON reader refuses: such escapes become U+FFFD, in the same number of UTF-16 units.
std::string EinzelneSurrogateErsetzen(std::string_view t) {
    std::string aus;
    aus.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        // Ordinary characters are copied one by one, and so is a backslash that ends the text.
        if (t[i] != '\\' || i + 1 >= t.size()) {
            aus += t[i++];
            continue;
        }
        const int u = Escape(t, i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            const int weiter = Escape(t, i + 6);
            // A complete pair is valid and is copied as a whole, 12 characters, so that its second
            // half is not taken for a single one.
            if (weiter >= 0xDC00 && weiter <= 0xDFFF) {
                aus.append(t.substr(i, 12));
                i += 12;
                continue;
            }
        }
        // Reached by a second half without a first and by a first half without a second. Only
        // these six characters are consumed, so an escape that follows is examined on its own.
        if (u >= 0xD800 && u <= 0xDFFF) {
            aus += "\\ufffd";
            i += 6;
            continue;
        }
        aus.append(t.substr(i, 2));
        i += 2;
    }
    return aus;
}
}  // namespace

// Parses without exceptions, where a failure shows as a discarded value. Only then are single
// surrogates replaced and the text parsed once more, so valid JSON costs one pass; a second
// failure gives nothing.
std::optional<JsonWert> JsonWert::Lesen(std::string_view text) {
    auto impl = std::make_unique<Impl>();
    impl->j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (impl->j.is_discarded()) {
        const std::string ersetzt = EinzelneSurrogateErsetzen(text);
        impl->j = nlohmann::json::parse(ersetzt.begin(), ersetzt.end(), nullptr, false);
    }
    if (impl->j.is_discarded()) return std::nullopt;
    return JsonWert(std::move(impl));
}

std::string JsonWert::Text() const {
    // Written on one line, with non-ASCII characters left as UTF-8. Invalid UTF-8 in a text is
    // replaced instead of making the library throw.
    return impl_ ? impl_->j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "null";
}

bool JsonWert::IstNull() const { return !impl_ || impl_->j.is_null(); }
bool JsonWert::IstObjekt() const { return impl_ && impl_->j.is_object(); }
bool JsonWert::IstListe() const { return impl_ && impl_->j.is_array(); }
bool JsonWert::IstText() const { return impl_ && impl_->j.is_string(); }
bool JsonWert::IstZahl() const { return impl_ && impl_->j.is_number(); }
bool JsonWert::IstBool() const { return impl_ && impl_->j.is_boolean(); }

// The result is a copy, so setting something in it does not change this object. A missing field
// and a field that holds null look the same here; Hat tells them apart.
JsonWert JsonWert::Feld(std::string_view name) const {
    auto impl = std::make_unique<Impl>();
    if (IstObjekt()) {
        const auto it = impl_->j.find(name);
        if (it != impl_->j.end()) impl->j = *it;
    }
    return JsonWert(std::move(impl));
}

bool JsonWert::Hat(std::string_view name) const { return IstObjekt() && impl_->j.contains(name); }

std::string JsonWert::AlsText(std::string_view standard) const {
    return IstText() ? impl_->j.get_ref<const std::string&>() : std::string(standard);
}

std::wstring JsonWert::AlsWText() const {
    return IstText() ? common::Utf8Dekodieren(impl_->j.get_ref<const std::string&>()) : L"";
}

int64_t JsonWert::AlsGanzzahl(int64_t standard) const {
    if (!IstZahl()) return standard;
    if (impl_->j.is_number_float()) {
        const double d = impl_->j.get<double>();
        // A conversion outside the range of int64_t is undefined, so the limits stay just inside
        // 2^63, about 9.22e18. The negated form also sends NaN to the default. What passes is cut
        // toward zero: 2.9 gives 2, -2.9 gives -2.
        if (!(d > -9.2e18 && d < 9.2e18)) return standard;
        return static_cast<int64_t>(d);
    }
    if (impl_->j.is_number_unsigned()) {
        const uint64_t u = impl_->j.get<uint64_t>();
        // The library keeps non-negative integers it parsed as unsigned; above INT64_MAX the cast
        // would not keep the value, so the default is returned.
        return u > uint64_t(INT64_MAX) ? standard : static_cast<int64_t>(u);
    }
    return impl_->j.get<int64_t>();
}

double JsonWert::AlsZahl(double standard) const { return IstZahl() ? impl_->j.get<double>() : standard; }
bool JsonWert::AlsBool(bool standard) const { return IstBool() ? impl_->j.get<bool>() : standard; }

size_t JsonWert::Laenge() const { return IstListe() || IstObjekt() ? impl_->j.size() : 0; }

JsonWert JsonWert::Element(size_t i) const {
    auto impl = std::make_unique<Impl>();
    // The library does not check the index of a constant list, so the bound is tested here; an
    // index past the end gives null.
    if (IstListe() && i < impl_->j.size()) impl->j = impl_->j[i];
    return JsonWert(std::move(impl));
}

// Replaces a field of the same name. A value that is neither null nor an object stays unchanged
// without any report; the returned reference allows chained calls.
JsonWert& JsonWert::Setzen(std::string_view name, JsonWert wert) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    if (impl_->j.is_null()) impl_->j = nlohmann::json::object();
    if (impl_->j.is_object()) impl_->j[std::string(name)] = wert.impl_ ? std::move(wert.impl_->j) : nlohmann::json();
    return *this;
}

// The counterpart for lists: an object, text, number or bool stays unchanged. `wert` is a value of
// its own, so a list can even be appended to itself.
JsonWert& JsonWert::Anhaengen(JsonWert wert) {
    if (!impl_) impl_ = std::make_unique<Impl>();
    if (impl_->j.is_null()) impl_->j = nlohmann::json::array();
    if (impl_->j.is_array()) impl_->j.push_back(wert.impl_ ? std::move(wert.impl_->j) : nlohmann::json());
    return *this;
}

// Compares contents, not pointers; the order in which fields were set does not matter, and 1
// equals 1.0.
bool JsonWert::operator==(const JsonWert& w) const {
    return (impl_ ? impl_->j : nlohmann::json()) == (w.impl_ ? w.impl_->j : nlohmann::json());
}

}  // namespace tx::webmodule
