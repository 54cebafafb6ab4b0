#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameResult;
class GiftClaims;
struct GameServices;

/// The end-of-battle gift the result's gift button opens: after a rewarded
/// video watched to the end it pays the gold and the rubies the battle
/// collected once more, once per result. Two reloads of the offer are
/// allowed.
class SpecialGift : public engine::Component {
  public:
    SpecialGift(GameResult& result, GiftClaims& claims, GameServices& services)
        : _gameResult(&result), claims_(claims), services_(services) {}

    engine::Text* txtReload = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtRuby = nullptr;
    /// A notice under the result: the video's outcome.
    engine::GameObject* notice = nullptr;
    engine::Text* noticeText = nullptr;
    int numReload = 2;
    int rdGold = 0;
    int rdRuby = 0;
    GameResult* _gameResult;

    /// The offer: the battle's collected gold and rubies.
    void reload();
    /// "N/2": the reloads left.
    void updateBtnReload();
    void btnReload();
    void btnWatchVideo();
    void watchVideoSuccess();
    void watchVideoFail();

    /// The popup's component on the open result, or nullptr.
    static SpecialGift* Instance() { return instance_; }

  protected:
    void onCreate() override { instance_ = this; }
    void onDestroy() override;
    void onEnable() override;

  private:
    void showNotice(const char* text);
    GiftClaims& claims_;
    GameServices& services_;
    static inline SpecialGift* instance_ = nullptr;
};

}  // namespace game
