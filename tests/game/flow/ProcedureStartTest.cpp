#include "game/flow/ProcedureStart.h"

#include <gtest/gtest.h>

#include "../data/SaveTestSupport.h"
#include "framework/GameBoot.h"
#include "framework/ProcedureManager.h"
#include "game/GameRegistration.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

class ProcedureStartTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->RunFrame();
    }
    ProcedureStart* Start() { return Orlenta::ProcedureManager::Instance()->GetProcedure<ProcedureStart>(); }
    int ready = 0;
};

TEST_F(ProcedureStartTest, BootLoadsTheSaveStartsTheManagersAndIsReadyOnce) {
    Chaatara::RegisterGame();
    Chaatara::BootSettings boot;
    boot.logOutputFile = false;
    Chaatara::CreateBootScene(boot);
    Frames(3);  // the framework is up and the first procedure entered
    GameEvent::Instance()->AddListener<>(GameEventType::GameReady, Orlenta::ListenerKey::Tagged(this, 1),
                                         std::function<void()>([this] { ++ready; }));
    // The preload moves the bar for about a second, reloads the tables and
    // waits one more second before it hands over.
    for (int i = 0;
         i < 400 && (!Start() || Orlenta::ProcedureManager::Instance()->CurrentProcedure() != Start()); ++i)
        eng->RunFrame();
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Orlenta::ProcedureManager::Instance()->CurrentProcedure(), Start());

    // In order: the entries, the save's creation, write and load, then the records and the calendar.
    int at = 0;
    for (const char* line :
         {"===进入流程【ProcedurePreload】===", "预下载资源大小: 0", "===加载配置表数据===",
          "===配置表加载完毕===", "===进入流程【ProcedureStart】===", "创建存档数据 ---> ",
          "保存存档数据 ---> ", "读取游戏数据成功！", "本次离线时长: "}) {
        const int next = IndexOf(line, at);
        ASSERT_GE(next, at) << line;
        at = next;
    }
    EXPECT_NE(RecordManager::Instance()->RecordData(), nullptr);
    EXPECT_NE(DateManager::Instance()->TimerId(), 0);
    EXPECT_FALSE(Start()->Started());
    EXPECT_EQ(ready, 0);

    Frames(30);  // half a second of game time
    EXPECT_TRUE(Start()->Started());
    EXPECT_EQ(ready, 1);

    // A second entry is ready at once and starts nothing again.
    Orlenta::ProcedureManager::Instance()->EnterProcedure<ProcedureStart>();
    Frames(1);
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(Find("读取游戏数据成功！").size(), 1u);
    EXPECT_EQ(Find("===进入流程【ProcedureStart】===").size(), 2u);
}

}  // namespace
