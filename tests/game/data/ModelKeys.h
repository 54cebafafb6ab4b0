#pragma once

namespace game::test {

/// The storage keys of the thirteen models the data root loads, in its order.
inline const char* const modelKeys[] = {"PlayerData",
                                        "Inventory",
                                        "SkillData",
                                        "VideoGiftData",
                                        "MissionData",
                                        "TutorialData",
                                        "AchievementData",
                                        "Shop.ShopDefine",
                                        "Event.DailyGiftDefine",
                                        "Event.VipGiftDefine",
                                        "Event.GrownGiftDefine",
                                        "PlayerDefine",
                                        "EnemiesDefine"};

}  // namespace game::test
