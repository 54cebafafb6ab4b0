// The console's pointer as a person's finger: aimed at the rectangles
// `tree` prints, it clicks what is on top there, as `press` does, and
// nothing that another widget covers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

#include "app/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace {

class PointerCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tw-pointer-" + std::to_string(std::random_device{}()));
        app::Options options;
        options.dataDir = dir_;
        options.seeded = true;
        options.seed = 3;
        options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
        console_ = std::make_unique<app::Console>(options, out_);
        run("wait 1");  // a new player: the name entry over the menu
    }
    void TearDown() override {
        console_.reset();
        fs::remove_all(dir_);
    }
    std::string run(const std::string& script) {
        out_.str("");
        console_->runScript(script);
        return out_.str();
    }
    /// The first line `tree PATH` prints.
    std::string line(const std::string& path) {
        const std::string tree = run("tree " + path);
        return tree.substr(0, tree.find('\n'));
    }
    /// A down and an up at the centre of the rectangle `tree` prints for PATH.
    void click(const std::string& path) {
        std::smatch m;
        const std::string first = line(path);
        ASSERT_TRUE(std::regex_search(first, m, std::regex(" rect=(\\d+),(\\d+),(\\d+),(\\d+)"))) << first;
        const int x = std::stoi(m[1]) + std::stoi(m[3]) / 2, y = std::stoi(m[2]) + std::stoi(m[4]) / 2;
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        run("pointer " + at + " down; pointer " + at + " up; wait 0.1");
    }
    bool shown(const std::string& path) { return line(path).find("[inactive]") == std::string::npos; }

    fs::path dir_;
    std::ostringstream out_;
    std::unique_ptr<app::Console> console_;
};

TEST_F(PointerCommandTest, TreePrintsEachWidgetsRectangleOnTheCanvasAndAButtonsTouchArea) {
    EXPECT_EQ(line("Canvas/EnterName"), "EnterName (0,0) rect=0,0,1280,720");
    EXPECT_EQ(line("Canvas/EnterName/Panel/Ok"), "Ok (0,0) button rect=540,420,200,64 touch=200x88");
    EXPECT_EQ(line("Canvas/EnterName/Panel/Ok/Label"), "Label (0,0) text=\"OK\" font=26 rect=540,420,200,64");
    EXPECT_EQ(line("DataHolder"), "DataHolder (0,0)") << "an object outside the interface has no rectangle";
}

TEST_F(PointerCommandTest, TreeKeepsATextOfSeveralLinesOnItsWidgetsLine) {
    auto& scenes = console_->game().engine().scenes();
    auto* label = scenes.activeScene()->find("Canvas/EnterName/Panel/Ok/Label");
    ASSERT_NE(label, nullptr);
    label->getComponent<engine::Text>()->text = "two\nlines";
    const std::string tree = run("tree Canvas/EnterName/Panel/Ok");
    EXPECT_NE(tree.find("Label (0,0) text=\"two\\nlines\" font=26 rect="), std::string::npos) << tree;
    EXPECT_EQ(std::count(tree.begin(), tree.end(), '\n'), 2) << tree;  // the button's line and the label's
}

TEST_F(PointerCommandTest, AClickAtAButtonsCentreDoesWhatPressDoes) {
    const std::string name = run("tree Canvas/EnterName/Panel/Name/Text");
    click("Canvas/EnterName/Panel/Ok");
    EXPECT_FALSE(shown("Canvas/EnterName"));
    const auto guest = name.substr(name.find("Guest"), 10);
    EXPECT_NE(run("tree Canvas/TopBar/nameinbg").find("Lv:1 " + guest), std::string::npos);
    click("Canvas/Menu/Play");
    EXPECT_TRUE(shown("Canvas/SelectLevel"));
}

TEST_F(PointerCommandTest, AClickOnACoveredButtonDoesNothingWherePressWould) {
    // The name entry covers the whole menu: its Play button cannot be reached.
    click("Canvas/Menu/Play");
    EXPECT_FALSE(shown("Canvas/SelectLevel"));
    EXPECT_TRUE(shown("Canvas/EnterName"));
    run("press Canvas/Menu/Play");  // the console's press ignores what covers a button
    EXPECT_TRUE(shown("Canvas/SelectLevel"));
}

}  // namespace
