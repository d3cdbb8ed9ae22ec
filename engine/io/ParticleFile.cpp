// Particle files: a property list whose top dictionary gives each setting by name, numbers
// as <real> or <integer>, switches as <true/> or <false/>, colours as "#rrggbb" strings
// with their alpha apart, and the shape by name. A setting left out keeps its default.
#include <array>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSettings.h"

namespace engine {

namespace {

using Entries = std::map<std::string, pugi::xml_node>;

constexpr std::array<std::pair<const char*, ParticleShape>, 4> kShapes{{
    {"dot", ParticleShape::Dot},
    {"disc", ParticleShape::Disc},
    {"shard", ParticleShape::Shard},
    {"diamond", ParticleShape::Diamond},
}};

// Looks settings up by name and writes each into a variable that already holds its default, so an
// absent key leaves the variable untouched. The nodes are handles into the parsed document, which
// must outlive the reader.
class Reader {
public:
    explicit Reader(Entries entries) : entries_(std::move(entries)) {}

    void number(const char* key, float& out) const {
        if (auto node = find(key)) {
            // The current value is passed as the fallback, so an empty element keeps it too.
            out = node.text().as_float(out);
        }
    }
    void number(const char* key, int& out) const {
        if (auto node = find(key)) {
            out = node.text().as_int(out);
        }
    }
    void spread(const std::string& key, Spread& out) const {
        // For the key life these two lines read life and lifeVariance, each optional without the
        // other.
        number(key.c_str(), out.value);
        number((key + "Variance").c_str(), out.variance);
    }
    void flag(const char* key, bool& out) const {
        if (auto node = find(key)) {
            // The element's name is the value; an entry with any name other than true reads as
            // false.
            out = std::string_view(node.name()) == "true";
        }
    }
    void colour(const std::string& key, Color4F& out) const {
        if (auto node = find(key.c_str())) {
            out = parseColour(node.text().get(), out);
        }
        // Cuts the six letters of Colour off the key, so startColour looks up startAlpha; a
        // shorter key would break the substr. Alpha is read even when the colour itself is absent.
        number((key.substr(0, key.size() - 6) + "Alpha").c_str(), out.a);
    }
    void shape(ParticleShape& out) const {
        auto node = find("shape");
        if (!node) {
            return;
        }
        // An unknown name matches nothing and leaves the default shape.
        for (auto [name, shape] : kShapes) {
            if (std::string_view(node.text().get()) == name) {
                out = shape;
            }
        }
    }

private:
    pugi::xml_node find(const char* key) const {
        auto it = entries_.find(key);
        // A missing key gives a null node, which tests as false in the callers.
        return it == entries_.end() ? pugi::xml_node() : it->second;
    }
    static Color4F parseColour(std::string_view text, Color4F fallback) {
        if (text.size() != 7 || text[0] != '#') {
            return fallback;
        }
        unsigned value = 0;
        auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
        // Parsing must consume all six digits: "#12345g" stops before the g and falls back.
        if (error != std::errc() || end != text.data() + text.size()) {
            return fallback;
        }
        // "#ff8000" gives 255, 128 and 0, so about 1.0, 0.502 and 0.0. Alpha is carried over from
        // the fallback, since the string has none.
        auto channel = [value](int shift) { return float((value >> shift) & 0xff) / 255.0f; };
        return {channel(16), channel(8), channel(0), fallback.a};
    }
    Entries entries_;
};

ParticleSettings settingsOf(const Reader& in) {
    // Starts from the struct's own defaults, which each call below replaces only if the file has
    // the entry.
    ParticleSettings s;
    in.number("maxParticles", s.maxParticles);
    in.number("duration", s.duration);
    in.number("rate", s.rate);
    in.spread("life", s.life);
    in.spread("angle", s.angle);
    in.spread("speed", s.speed);
    in.number("gravityX", s.gravity.x);
    in.number("gravityY", s.gravity.y);
    in.number("radialAcceleration", s.radialAcceleration);
    in.number("spreadX", s.spread.x);
    in.number("spreadY", s.spread.y);
    in.spread("startSize", s.startSize);
    in.spread("endSize", s.endSize);
    in.spread("startSpin", s.startSpin);
    in.spread("endSpin", s.endSpin);
    in.colour("startColour", s.startColour);
    in.colour("endColour", s.endColour);
    in.number("colourVariance", s.colourVariance);
    in.shape(s.shape);
    in.flag("additive", s.additive);
    in.flag("free", s.free);
    return s;
}

}  // namespace

std::optional<ParticleSettings> readParticleFile(const std::string& file) {
    pugi::xml_document doc;
    pugi::xml_node dict;
    if (files().exists(file)) {
        auto text = files().read(file);
        // load_buffer parses a copy of its own, so the nodes stay valid after text goes out of
        // scope.
        if (text && doc.load_buffer(text->data(), text->size())) {
            dict = doc.child("plist").child("dict");
        }
    }
    // A missing file, a parse failure and a file without the top dictionary all end here.
    if (!dict) {
        logError("cannot read the particle file {}", file);
        return std::nullopt;
    }
    Entries entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // The node right after a key is its value, whatever its type. A key given twice keeps the
        // later value.
        entries[key.text().get()] = key.next_sibling();
    }
    return settingsOf(Reader(std::move(entries)));
}

}  // namespace engine
