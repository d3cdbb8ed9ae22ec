// Pictures, atlases, fonts and texts: what is missing or damaged is an error line, never a
// crash; atlases give frames; a compressed texture reads back.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SoftwareDisplay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tests/support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Resources : ::testing::Test {
    SoftwareDisplay software;  // for the tests that need pixels; it outlives every texture
    harness::Harness h;
    std::string folder = fs::temp_directory_path() / ("tw-res-" + std::to_string(getpid()));
    void SetUp() override {
        fs::create_directories(folder);
        files().setSearchPaths({folder});
    }
    void TearDown() override {
        files().setSearchPaths({});
        TextureCache::instance().clear();
        SpriteFrameCache::instance().clear();
        fs::remove_all(folder);
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
    std::string pvr(int w, int h) {
        Image image{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 200)};
        return encodePvrCcz(image);
    }
};

TEST_F(Resources, AMissingPictureIsOneErrorAndAnInvisibleOnePixelSprite) {
    int errors = errorCount();
    EXPECT_FALSE(files().exists("nothing.png"));
    EXPECT_EQ(errorCount(), errors);  // asking logs nothing
    Sprite* s = Sprite::create("nothing.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(errorCount(), errors + 1);
    EXPECT_EQ(s->contentSize(), Size(1, 1));
    EXPECT_FALSE(s->hasPicture());
}

TEST_F(Resources, DamagedFilesAreErrorLinesNeverCrashes) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"bad.png", "\x89PNG\r\n\x1a\n-truncated"},
                          {"bad.jpg", "\xff\xd8\xff garbage"},
                          {"bad.pvr.ccz", "not zlib at all"},
                          {"short.pvr.ccz", pvr(4, 4).substr(0, 30)},
                          {"bad.plist", "<plist><dict><key>frames</key><string>x</string></dict></plist>"},
                          {"bad.ttf", "no font here"}};
    for (const Case& c : cases) {
        write(c.name, c.bytes);
        int errors = errorCount();
        std::string name = c.name;
        if (name.ends_with(".plist")) {
            EXPECT_FALSE(SpriteFrameCache::instance().loadAtlas(name));
        } else if (name.ends_with(".ttf")) {
            Label::createWithTTF("hello", name, 30);
        } else {
            ASSERT_TRUE(decodeImage(c.bytes, name) == std::nullopt) << name;
        }
        EXPECT_GT(errorCount(), errors) << name;
    }
}

TEST_F(Resources, AnAtlasGivesFramesOfItsTextureAndSpritesTakeTheirSize) {
    write("1.pvr.ccz", pvr(64, 32));
    write("1.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
      <key>frames</key><dict>
        <key>la_jump0.png</key><dict><key>frame</key><string>{{0,0},{20,30}}</string></dict>
        <key>la_jump1.png</key><dict><key>frame</key><string>{{20,0},{10,12}}</string></dict>
      </dict>
      <key>metadata</key><dict><key>textureFileName</key><string>1.pvr.ccz</string></dict>
    </dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::instance().loadAtlas("1.plist"));
    Sprite* s = Sprite::create("la_jump0.png");
    EXPECT_EQ(s->contentSize(), Size(20, 30));
    EXPECT_EQ(s->texture()->size(), Size(64, 32));
    s->setFrame("la_jump1.png");
    EXPECT_EQ(s->contentSize(), Size(10, 12));
}

TEST_F(Resources, ACompressedTextureDecodesToItsPixels) {
    auto image = decodeImage(pvr(3, 2), "x.pvr.ccz");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->at(2, 1)[0], 200);
}

// The size of a JPEG comes from its frame header, past the segments and fill bytes before it,
// without decoding the picture (these files hold no scan at all).
TEST_F(Resources, AJpegSizeIsReadFromItsFrameHeader) {
    const std::string soi = "\xff\xd8", app0 = std::string("\xff\xe0\x00\x06JFIF", 8);
    auto frame = [](char marker, int w, int h) {
        return std::string{'\xff',  marker, 0, 11,   8, char(h >> 8), char(h), char(w >> 8),
                           char(w), 1,      1, 0x11, 0};
    };
    struct Case {
        std::string bytes;
        int width, height;  // 0: no size
    };
    const Case cases[] = {{soi + app0 + frame('\xc0', 1080, 1920), 1080, 1920},
                          {soi + "\xff\xff" + app0 + frame('\xc2', 7, 300), 7, 300},
                          {soi + std::string("\xff\xc4\x00\x02", 4) + frame('\xc1', 2, 3), 2, 3},
                          {soi + app0 + std::string("\xff\xda\x00\x02", 4), 0, 0},
                          {soi + app0 + frame('\xc0', 0, 5), 0, 0},
                          {soi + app0.substr(0, 5), 0, 0}};
    for (const Case& c : cases) {
        auto image = readImageSize(c.bytes, "x.jpg");
        if (c.width == 0) {
            EXPECT_FALSE(image) << c.bytes.size();
            continue;
        }
        ASSERT_TRUE(image) << c.width;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_TRUE(image->pixels.empty());
    }
}

TEST_F(Resources, TrueTypeTextWrapsAtSpacesAndBetweenChineseCharacters) {
    Label* probe = Label::createWithSystemFont("", "", 20);
    if (probe->contentSize().height == 0) {
        GTEST_SKIP() << "no system font";
    }
    Label* words = Label::createWithSystemFont("one two three four", "", 20, 90);
    EXPECT_GT(words->lines().size(), 1u);
    for (const auto& line : words->lines()) {
        EXPECT_NE(line.front(), ' ');
    }
    Label* chinese = Label::createWithSystemFont("一二三四五六七八九十", "", 20, 50);
    EXPECT_GT(chinese->lines().size(), 1u);
    EXPECT_LE(chinese->contentSize().width, 50);
}

// A font that was not on the search paths is looked for again once they change: a label made
// before the paths are set does not leave every later label without its font.
TEST_F(Resources, AFontMissingFromTheSearchPathsIsFoundOnceTheyHaveIt) {
    const char* text = "a text long enough to need more than one line";
    int errors = errorCount();
    EXPECT_EQ(Label::createWithTTF(text, "en_content.ttf", 41, 300)->lines().size(), 1u);
    int missed = errorCount();
    EXPECT_GT(missed, errors);
    EXPECT_EQ(Label::createWithTTF(text, "en_content.ttf", 41, 300)->lines().size(), 1u);
    EXPECT_EQ(errorCount(), missed);  // the miss is remembered while the paths stay

    files().setSearchPaths({folder, TW_BINARY_DIR "/res/fonts"});
    EXPECT_GT(Label::createWithTTF(text, "en_content.ttf", 41, 300)->lines().size(), 1u);
    EXPECT_EQ(errorCount(), missed);
}

TEST_F(Resources, ACharacterMapDrawsNothingForCharactersItLacks) {
    write("digits.pvr.ccz", pvr(100, 20));  // ten cells of 10 x 20
    Label* label = Label::createWithCharMap("12x3", "digits.pvr.ccz", 10, 20, '0');
    EXPECT_EQ(label->contentSize(), Size(30, 20));
}

// A label of the game's own class is built by the same second phase.
class Digits : public Label {
public:
    bool init(const std::string& text) { return initWithCharMap(text, "digits.pvr.ccz", 10, 20, '0'); }
};

/// A picture whose every pixel differs from the next, premultiplied.
Image noise(int width, int height) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        auto a = uint8_t((i * 37 + 11) % 256);
        image.pixels.insert(image.pixels.end(), {uint8_t(a * (i % 3) / 2), uint8_t(a / 3), a, a});
    }
    return image;
}

// Read in bands of any height, a compressed or plain PVR gives the pixels of the whole file (a plain
// one not marked premultiplied is premultiplied as it is read); a file cut short is an error
// at the band that it lacks.
TEST_F(Resources, APictureReadInBandsGivesThePixelsOfTheWholeFile) {
    const Image picture = noise(37, 23);
    const std::string compressed = encodePvrCcz(picture);
    // The plain form of the same, marked not premultiplied: each colour then comes out times alpha.
    Image straight = picture;
    std::string plain(52, '\0');
    const uint32_t header[13] = {0x03525650, 0, 0x61626772, 0x08080808, 0, 0, 23, 37, 1, 1, 1, 1, 0};
    std::memcpy(plain.data(), header, sizeof header);
    Image expected = picture;
    for (size_t i = 0; i < expected.pixels.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            expected.pixels[i + c] = uint8_t(picture.pixels[i + c] * picture.pixels[i + 3] / 255);
        }
    }
    plain.append(reinterpret_cast<const char*>(straight.pixels.data()), straight.pixels.size());
    struct Case {
        const char* name;
        const std::string& bytes;
        const Image& pixels;
    };
    for (const Case& c : {Case{"x.pvr.ccz", compressed, picture}, Case{"x.pvr", plain, expected}}) {
        for (int rows : {1, 5, 23, 100}) {
            auto reader = ImageReader::open(c.bytes, c.name);
            ASSERT_TRUE(reader) << c.name;
            ASSERT_EQ(reader->width(), 37);
            ASSERT_EQ(reader->height(), 23);
            std::vector<uint8_t> read;
            while (reader->rowsLeft() > 0) {
                auto band = reader->next(rows);
                ASSERT_TRUE(band) << c.name;
                EXPECT_EQ(band->height, std::min(rows, 23 - int(read.size() / size_t(37 * 4)))) << c.name;
                read.insert(read.end(), band->pixels.begin(), band->pixels.end());
            }
            EXPECT_EQ(read, c.pixels.pixels) << c.name << " by " << rows;
        }
        EXPECT_EQ(decodeImage(c.bytes, c.name)->pixels, c.pixels.pixels) << c.name;
    }
    for (const Case& c : {Case{"x.pvr.ccz", compressed, picture}, Case{"x.pvr", plain, expected}}) {
        auto reader = ImageReader::open(c.bytes.substr(0, c.bytes.size() * 2 / 3), c.name);
        ASSERT_TRUE(reader) << c.name;
        int errors = errorCount();
        bool broke = false;
        while (reader->rowsLeft() > 0 && !broke) {
            broke = !reader->next(4);
        }
        EXPECT_TRUE(broke) << c.name;
        EXPECT_EQ(errorCount(), errors + 1) << c.name;
    }
}

// An atlas loaded a little at a time on a display that keeps pixels takes several turns; its
// frames exist only once the texture is whole, which then holds every pixel of the file.
TEST_F(Resources, AnAtlasLoadedInManyBandsHasAllItsPixelsAndFrames) {
    h.useDisplay(&software);
    const Image picture = noise(301, 517);
    write("2.pvr.ccz", encodePvrCcz(picture));
    write("2.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
      <key>frames</key><dict>
        <key>a.png</key><dict><key>frame</key><string>{{0,0},{20,30}}</string></dict>
        <key>b.png</key><dict><key>frame</key><string>{{280,500},{21,17}}</string></dict>
      </dict>
      <key>metadata</key><dict><key>textureFileName</key><string>2.pvr.ccz</string></dict>
    </dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::instance().loadAtlas("2.plist"));  // 517 rows: three bands
    ASSERT_TRUE(SpriteFrameCache::instance().has("b.png"));
    Texture* texture = SpriteFrameCache::instance().find("b.png")->texture();
    EXPECT_EQ(TextureCache::instance().load("2.pvr.ccz"), texture);  // and the cache has it
    EXPECT_EQ(software.readTarget(texture->id()).pixels, picture.pixels);
}

TEST_F(Resources, ALabelSubclassIsACharacterMap) {
    write("digits.pvr.ccz", pvr(100, 20));
    Digits* digits = create<Digits>("12x3");
    EXPECT_EQ(digits->contentSize(), Size(30, 20));
    digits->setString("1234");
    EXPECT_EQ(digits->contentSize(), Size(40, 20));
}

}  // namespace

// The atlases that the asset build writes load with their frames at their picture sizes.
TEST_F(Resources, BuiltAtlasesLoadWithTheirFrames) {
    const std::string root = std::string(TW_BINARY_DIR) + "/res";
    files().setSearchPaths({root + "/res/plist"});
    int errors = errorCount();
    for (int atlas = 1; atlas <= 12; ++atlas) {
        EXPECT_TRUE(SpriteFrameCache::instance().loadAtlas(std::to_string(atlas) + ".plist")) << atlas;
    }
    EXPECT_EQ(errorCount(), errors);
    SpriteFrame* button = findPicture("btn_home.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), Size(180, 180));
    ASSERT_NE(findPicture("0_dorvin_walk_1.png"), nullptr);
    EXPECT_EQ(findPicture("0_dorvin_walk_1.png")->size(), Size(220, 240));
}

// Every PNG that the asset build writes (8-bit RGB and RGBA, each row with its own filter) reads
// in bands exactly as the image library decodes it whole, premultiplied.
TEST_F(Resources, BuiltPngsReadInBandsAsTheImageLibraryDecodesThem) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(TW_BINARY_DIR) + "/res")) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SDL_Surface* loaded = IMG_Load(entry.path().c_str());
        ASSERT_NE(loaded, nullptr) << entry.path();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::vector<uint8_t> expected;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
            for (int x = 0; x < rgba->w * 4; x += 4) {
                const uint8_t* p = row + x;
                expected.insert(expected.end(), {uint8_t(p[0] * p[3] / 255), uint8_t(p[1] * p[3] / 255),
                                                 uint8_t(p[2] * p[3] / 255), p[3]});
            }
        }
        SDL_FreeSurface(rgba);
        auto reader = ImageReader::open(bytes, entry.path().string());
        ASSERT_TRUE(reader) << entry.path();
        std::vector<uint8_t> read;
        while (reader->rowsLeft() > 0) {
            auto band = reader->next(37);
            ASSERT_TRUE(band) << entry.path();
            read.insert(read.end(), band->pixels.begin(), band->pixels.end());
        }
        ASSERT_EQ(read, expected) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}
