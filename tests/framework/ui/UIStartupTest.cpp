// The framework start-up's UI step over the shipped content, and the shipped
// test view built from its template document.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "../../engine/core/EngineTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/NodeDocument.h"
#include "engine/core/Node.h"
#include "engine/platform/AppInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/FrameworkRegistration.h"
#include "framework/FrameworkStart.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"
#include "framework/TableManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewSamples.h"
#include "support/TempDir.h"

namespace {

using Orlenta::GameLogger;
using Orlenta::UIManager;

// Runs the real start-up against a temporary data folder. Process-wide state, such as the data
// path, the asset system and the resource manager, is reset on both sides of the test so that
// nothing carries over.
class UIStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        // Saved before the path is replaced, so that TearDown can put it back.
        oldPersistent = engine::AppInfo::PersistentDataPath();
        engine::AppInfo::SetPersistentDataPath(dir);
        engine::AssetSystem::Get().Reset();
        Orlenta::ResourceManager::Instance()->Dispose();
        e = testsupport::MakeEngine();
        e->Scenes().CreateScene("Boot");
        Orlenta::RegisterFrameworkTypes(engine::TypeRegistry::Global());
        engine::InstallNodeDocumentLoaders();
        GameLogger::Init(GameLogger::TypeLog, false);
    }
    void TearDown() override {
        // Goes first: the hook refers to local variables of the test body, which are gone by now,
        // and the shutdown below may still write log entries.
        GameLogger::SetRecordHook(nullptr);
        e.reset();
        Orlenta::ResourceManager::Instance()->Dispose();
        engine::AssetSystem::Get().Reset();
        GameLogger::Shutdown();
        engine::AppInfo::SetPersistentDataPath(oldPersistent);
    }
    testsupport::TempDir temp{"uistartup"};
    // Initialized from temp, which must therefore stay declared above it.
    const std::string dir = temp.path;
    std::string oldPersistent;
    testsupport::LogCapture log;
    // Created in SetUp and not here, because the data path has to be set and the old asset state
    // dropped first.
    std::unique_ptr<engine::Engine> e;
};

TEST_F(UIStartupTest, TheUIStepLogsItsLineOnlyOnceTheViewListIsInAndTheTestViewOpens) {
    int lines = 0;
    bool listInAtLine = false;
    bool done = false;
    // The state is sampled while the line is being logged; a check after start-up could not tell
    // whether the view list was loaded before the line or after it.
    GameLogger::SetRecordHook([&](std::string_view entry) {
        if (entry.find("===UI管理器启动===") != std::string_view::npos) {
            ++lines;
            // Instance is asked for only when HasInstance confirms there is one, so the hook just
            // observes.
            UIManager* ui = UIManager::HasInstance() ? UIManager::Instance() : nullptr;
            listInAtLine = ui && ui->ConfigLoaded() && ui->GetViewLogic("TestView");
        }
        if (entry.find("===Orlenta启动完毕===") != std::string_view::npos) done = true;
    });
    engine::Task::Run(Orlenta::FrameworkStart::Init());
    // Start-up advances with the frames; the limit of 300 turns one that never finishes into a
    // failure at the ASSERT below instead of a hang.
    for (int i = 0; i < 300 && !done; ++i) e->RunFrame();
    ASSERT_TRUE(done);
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(listInAtLine);
    EXPECT_EQ(log.Count("UI配置加载失败 ---> 配置文件未找到！"), 0u);

    // The shipped test view: its template's references and fields are wired.
    UIManager* ui = UIManager::Instance();
    // Set before Open so that the view finds its top bar when it is built.
    ui->topBar = "Assets/GameRes/Prefabs/UI/TestTopBar.prefab";
    ui->Open("TestView");
    testsupport::RunFrames(*e, 30);
    auto* view = ui->GetView<Orlenta::TestView>("TestView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetNode()->ActiveInHierarchy());
    ASSERT_NE(view->title.Get(), nullptr);
    EXPECT_EQ(view->title->Text(),
              Orlenta::TableManager::Instance()->GetLocalText("prop_name_1001", Orlenta::ELanguage::en));
    // The comparison above shows that the text comes from the table; the literal catches a table
    // lookup that returns the same wrong text on both sides.
    EXPECT_EQ(view->title->Text(), "Coins");
    ASSERT_NE(view->GetTopBar(), nullptr);
    EXPECT_TRUE(view->GetNode()->Find("TestTopBar/Energy")->ActiveSelf());
    EXPECT_TRUE(ui->GetLayer(Orlenta::UILayer::InfoLayer)->WindowMask()->Enabled());

    // Its close button closes it.
    ASSERT_NE(view->closeButton.Get(), nullptr);
    // Goes through the button, so the wiring from the template to the close handler is tested too.
    view->closeButton->Press();
    testsupport::RunFrames(*e, 30);
    EXPECT_FALSE(ui->IsOpen("TestView"));
    // The view pointer is still used here: closing hides the instance, and it has not been
    // destroyed after these 30 frames.
    EXPECT_FALSE(view->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(log.Count("测试视图关闭 ---> 【TestView】"), 1u);
    // The lambda runs only if the check fails, and then lists the error texts in the failure
    // message.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0u) << [&] {
        std::string all;
        for (const auto& l : log.lines)
            if (l.type == engine::LogType::Error) all += l.text + "\n";
        return all;
    }();
}

}  // namespace
