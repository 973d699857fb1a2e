#pragma once
// JSON values of the browser's protocol. The JSON library is slow to compile, so it is behind this
// small interface and included by one file only.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tx::webmodule {

class JsonWert {
public:
    JsonWert();  // null
    JsonWert(std::nullptr_t) : JsonWert() {}
    JsonWert(bool b);
    JsonWert(int n);
    JsonWert(int64_t n);
    JsonWert(double d);
    JsonWert(const char* text);
    JsonWert(std::string_view text);
    JsonWert(const std::string& text) : JsonWert(std::string_view(text)) {}
    JsonWert(const std::wstring& text);  // as UTF-8
    ~JsonWert();
    JsonWert(const JsonWert& w);
    JsonWert(JsonWert&& w) noexcept;
    JsonWert& operator=(const JsonWert& w);
    JsonWert& operator=(JsonWert&& w) noexcept;

    static JsonWert Objekt(std::initializer_list<std::pair<const char*, JsonWert>> felder = {});
    static JsonWert Liste();
    // Nothing for text that is not JSON.
    static std::optional<JsonWert> Lesen(std::string_view text);

    std::string Text() const;  // the value written as JSON

    bool IstNull() const;
    bool IstObjekt() const;
    bool IstListe() const;
    bool IstText() const;
    bool IstZahl() const;
    bool IstBool() const;

    // A field of an object; null when the value is no object or has no such field.
    JsonWert Feld(std::string_view name) const;
    bool Hat(std::string_view name) const;
    // Values of a kind, or the default when the value is of another kind.
    std::string AlsText(std::string_view standard = "") const;
    std::wstring AlsWText() const;  // a text value from UTF-8; empty for another kind
    int64_t AlsGanzzahl(int64_t standard = 0) const;
    double AlsZahl(double standard = 0) const;
    bool AlsBool(bool standard = false) const;
    // Shortcuts for a field's value.
    std::string FeldText(std::string_view name) const { return Feld(name).AlsText(); }
    int64_t FeldZahl(std::string_view name, int64_t standard = 0) const { return Feld(name).AlsGanzzahl(standard); }

    size_t Laenge() const;  // entries of a list, fields of an object, else 0
    JsonWert Element(size_t i) const;

    JsonWert& Setzen(std::string_view name, JsonWert wert);  // makes a null value an object
    JsonWert& Anhaengen(JsonWert wert);                      // makes a null value a list

    bool operator==(const JsonWert& w) const;

private:
    struct Impl;
    explicit JsonWert(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace tx::webmodule
