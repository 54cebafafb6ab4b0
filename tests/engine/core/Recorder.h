#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::test {

/// Writes "<label>.<callback>" of every lifecycle callback into a shared log,
/// and runs an optional hook on update.
class Recorder : public Cloneable<Recorder> {
  public:
    Recorder(std::vector<std::string>& log, std::string label) : log_(&log), label_(std::move(label)) {}
    std::function<void(Recorder&)> onUpdateHook;
    const std::string& label() const { return label_; }

  protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate(float) override {
        note("update");
        if (onUpdateHook) onUpdateHook(*this);
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

  private:
    void note(const char* what) { log_->push_back(label_ + "." + what); }
    std::vector<std::string>* log_;
    std::string label_;
};

/// Collects error lines while alive.
struct ErrorCapture {
    std::vector<std::string> lines;
    ErrorCapture() {
        Log::setSink([this](std::string_view line, bool isError) {
            if (isError) lines.emplace_back(line);
        });
    }
    ~ErrorCapture() { Log::setSink(nullptr); }
};

/// An engine on a fixed clock with one empty active scene.
struct EngineFixture {
    std::vector<std::string> log;  // first: components still write to it while the engine shuts down
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 12, 20, 14, 5, 9)), 7};
    Scene& scene;

    EngineFixture() : scene(makeScene(engine)) {}
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

  private:
    static Scene& makeScene(Engine& e) {
        e.scenes().registerScene("Test", [](Scene&) {});
        return e.scenes().loadScene("Test");
    }
};

}  // namespace engine::test
