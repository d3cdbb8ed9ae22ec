/*
 * Runs the loading screen frame by frame and checks its percentage, its timing, the atlas picked
 * for each language and the colour depth of the textures it leaves behind. The loading scene does
 * its work in steps spread over frames, so a test must let time pass before it looks in the frame
 * and texture caches. Those caches and the default pixel format are shared by the whole program,
 * so what loading leaves in them matters to later screens.
 */
#include "Classes/SceneManager.h"
#include "Classes/scene/LoadingLogo.h"
#include "Classes/scene/LoadingScene.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using LoadingTest = ScreenTest;

TEST_F(LoadingTest, ProgressShowsTheIntegerPartOfEachFifteenth) {
    // Each value is 100 * n / 15 with the fraction cut off, not rounded: one part gives 6.67 and
    // shows 6, fourteen give 93.3 and show 93.
    const int expected[] = {6, 13, 20, 26, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100};
    LoadingLogo* logo = add(LoadingLogo::create(15));
    VKLabel* percent = allOf<VKLabel>(logo).front();
    for (int shown : expected) {
        logo->addWeight(1);
        EXPECT_EQ(percent->getCurNumber(), shown);
    }
    logo->addWeight(1);  // past the total it stays at 100
    EXPECT_EQ(percent->getCurNumber(), 100);
}

TEST_F(LoadingTest, LoadsInSixteenStepsTwoFramesApartThenAsksForTheFirstPage) {
    add(LoadingScene::create());
    game.seconds(0.2f);
    // Two frames for each step, after the opening 0.2 seconds. By then the atlas is in, but the
    // next page is asked for only after a further short wait.
    game.frames(2 * LoadingScene::kStepCount);
    ASSERT_TRUE(engine::SpriteFrameCache::instance().has("title.png"));
    std::string atlas = engine::SpriteFrameCache::instance().find("title.png")->texture()->path();
    EXPECT_NE(atlas.find("8.pvr.ccz"), std::string::npos) << atlas;  // English
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::None);
    game.seconds(0.2f);
    game.frames(2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::FirstPage);
}

TEST_F(LoadingTest, TheFirstTenAtlasesKeepHalfTheirColourDepthAndEverythingAfterThemAll) {
    add(LoadingScene::create());
    // The same wait as in the test above, with the steps' frames turned into seconds at 60 frames
    // a second.
    game.seconds(0.2f + 2 * LoadingScene::kStepCount / 60.0f);
    auto formatOf = [](const std::string& file) {
        engine::Texture* texture = engine::TextureCache::instance().load(file);
        // A texture that does not load is reported as RGBA8888, so the RGBA4444 checks also prove
        // that their atlases loaded.
        return texture ? texture->format() : engine::PixelFormat::RGBA8888;
    };
    for (const char* atlas : {"1.pvr.ccz", "6.pvr.ccz", "8.pvr.ccz", "11.pvr.ccz"}) {
        EXPECT_EQ(formatOf(atlas), engine::PixelFormat::RGBA4444) << atlas;
    }
    EXPECT_EQ(formatOf("12.pvr.ccz"), engine::PixelFormat::RGBA8888);
    EXPECT_EQ(formatOf("mail_text.png"), engine::PixelFormat::RGBA8888);
    // The reduced depth is set through a global default. It has to be back at full depth when
    // loading ends, or later textures would lose colours too.
    EXPECT_EQ(engine::Texture::defaultPixelFormat(), engine::PixelFormat::RGBA8888);
}

class ChineseLoadingTest : public ScreenTest {
protected:
    // The language goes in through the options given to the base fixture, so it is chosen before a
    // test creates the loading scene.
    ChineseLoadingTest() : ScreenTest(wideOptions(1080, engine::Language::Chinese)) {}
};

TEST_F(ChineseLoadingTest, LoadsTheChineseAtlasAndNotTheEnglishOne) {
    add(LoadingScene::create());
    game.seconds(0.2f + 2 * LoadingScene::kStepCount / 60.0f);
    ASSERT_TRUE(engine::SpriteFrameCache::instance().has("title.png"));
    std::string atlas = engine::SpriteFrameCache::instance().find("title.png")->texture()->path();
    EXPECT_NE(atlas.find("7.pvr.ccz"), std::string::npos) << atlas;
}

}  // namespace
