/*
 * Drives a scene frame by frame and compares the order in which component hooks run with the order
 * expected. Diary appends one word per hook to a string held by the fixture, so a test reads the
 * whole life of a component from a single line. Faulty fails in its update, to show that the other
 * components still get their turn.
 */
#include "platform/runtime/Scene.h"

#include <gmock/gmock.h>

#include "platform/runtime/Task.h"
#include "support/RuntimeTest.h"

namespace Poker {
namespace {

class Diary : public Singleton<Diary> {
 public:
  explicit Diary(std::string& entries) : _entries(entries) {}

 private:
  void OnCreate() override { _entries += "create "; }
  void OnEnable() override { _entries += "enable "; }
  void Start() override { _entries += "start "; }
  void Update() override { _entries += "update "; }
  void AfterUpdate() override { _entries += "after "; }
  void OnDisable() override { _entries += "disable "; }
  void OnDestroy() override { _entries += "destroy "; }
  void OnApplicationPause(bool paused) override { _entries += paused ? "pause " : "resume "; }
  void OnApplicationQuit() override { _entries += "quit "; }

  std::string& _entries;
};

class Faulty : public Component {
  void Update() override {
    // The object is destroyed before the throw, so the next frame has no Faulty left to run and
    // the failure is reported once for two steps.
    sceneObject().Destroy();
    throw std::runtime_error("broken");
  }
};

class SceneTest : public Testing::RuntimeTest {
 protected:
  std::string entries;
};

TEST_F(SceneTest, AComponentLivesThroughItsHooksInOrder) {
  scene().Add<Diary>(entries);
  Step();
  Application::SetPaused(true);
  Application::SetPaused(false);
  Application::Shutdown();
  EXPECT_EQ(entries, "create enable start update after pause resume quit disable destroy ");
  EXPECT_EQ(Diary::instance, nullptr);
}

TEST_F(SceneTest, ALoadSparesKeptObjectsAndASecondSingletonRemovesItself) {
  scene().Define("first", [this](Scene& scene) { scene.Add<Diary>(entries).sceneObject().KeepAcrossScenes(); });
  ASSERT_TRUE(scene().Load(0));
  Step();
  const Diary* const first = Diary::instance;
  const Handle<Component> ordinary = &scene().Add<Component>();

  EXPECT_FALSE(scene().Load("other"));
  // This runs the same definition again while the kept Diary is alive. The duplicate writes
  // nothing, not even create; the new entries are one update and after from the survivor.
  ASSERT_TRUE(scene().Load("first"));
  Step();
  EXPECT_EQ(Diary::instance, first);
  EXPECT_FALSE(ordinary);
  EXPECT_EQ(entries, "create enable start update after update after ");
}

TEST_F(SceneTest, DeactivatingAParentDisablesItsChildrenAndEndsTheirWaits) {
  SceneObject& parent = scene().AddObject();
  const Diary& child = parent.AddChild().Add<Diary>(entries);
  CallAfter(1s, child.lifetime(), [this] { entries += "late "; });
  // This comes before the first frame, so the child is disabled without having started, and starts
  // once it is active again. Its wait ended with the disabling, so late stays out although two
  // seconds pass.
  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  Step(2s);
  EXPECT_EQ(entries, "create enable disable enable start update after ");
}

TEST_F(SceneTest, AFailingComponentDoesNotStopTheFrame) {
  scene().Add<Faulty>();
  scene().Add<Diary>(entries);
  Step();
  EXPECT_THAT(entries, ::testing::EndsWith("update after "));
  Step();
  EXPECT_THAT(TakeFailures(), ::testing::ElementsAre("broken"));
}

}  // namespace
}  // namespace Poker
