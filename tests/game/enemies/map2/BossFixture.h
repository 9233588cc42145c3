#pragma once
// The map-2 test battle (Map2Fixture.h) with what the map-2 bosses add: full rows of their tables,
// their projectile rings, the bullet walk's strikes and start points, and their dialogues seen
// already (a test that wants one clears its key).
#include "Map2Fixture.h"
#include "content/templates/Map2BossShots.h"
#include "engine/storage/Prefs.h"

namespace enemytest {

class BossTest : public Map2Test {
 protected:
  BossTest() {
    // Rows r = 0..3: health 1000 (r + 1), damage 10 + r, the boss's special damages 20 + r,
    // speed 2 + r, attack wait 1 + r, stagger wait 0.5 + r.
    canvas->dC9.Level.clear();
    canvas->dC10.Level.clear();
    for (int r = 0; r < 4; ++r) {
      float f = static_cast<float>(r);
      canvas->dC9.Level.push_back({1000 + 1000 * f, 10 + f, 20 + f, 30 + f, 40 + f, 2 + f, 1 + f, 0.5f + f});
      canvas->dC10.Level.push_back({1000 + 1000 * f, 10 + f, 20 + f, 2 + f, 1 + f, 0.5f + f});
    }
    content::RegisterMap2BossShotTemplates(world);
    GameObject* holder = world.CreateObject("Rings2");
    for (auto [ring, name] : {std::pair{&maths->C9_Bullet, "C9_Bullet"}, std::pair{&maths->Ex_Sword_C10, "Ex_Sword_C10"},
                              std::pair{&maths->Ex_Bullet_BossMap1, "Ex_Bullet_BossMap1"},
                              std::pair{&maths->C5_Bullet_Tail, "C5_Bullet_Tail"}}) {
      ring->obj = std::string("Ring/") + name;
      ring->t = world.CreateObject(std::string("t_") + name, holder);
    }
    maths->trans_Bullet_Atk5 = world.CreateObject("trans_Bullet_Atk5");
    for (int i = 0; i < content::kC9StrikeCount; ++i)
      world.Instantiate("Effect/C9_Strike", maths->trans_Bullet_Atk5.get());
    game::ObjRef* starts[] = {&maths->C9_Trans1, &maths->C9_Trans2, &maths->C9_Trans3, &maths->C9_Trans4};
    const float startX[] = {-11, -7, 7, 11};
    for (int i = 0; i < 4; ++i) *starts[i] = Point("C9_Trans", nullptr, {startX[i], 0, 0});
    for (const char* key : {"Tutorial_MiniBoss2", "Tutorial_Boss2"}) engine::Prefs::Global().SetInt(key, 1);
  }

  /// The names of the controller states `anim` goes through while `frames` frames run (or until
  /// `stop` holds for the states seen), each once per entry.
  using StopWhen = std::function<bool(const std::vector<std::string>&)>;
  std::vector<std::string> StatesDuring(engine::Animator& anim, int frames, const StopWhen& stop = {}) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames && !(stop && stop(seen)); ++i) {
      world.Tick(kFrame);
      std::string s = anim.GetCurrentStateName();
      if (seen.empty() || seen.back() != s) seen.push_back(s);
    }
    return seen;
  }
  /// Stops once the states seen end with `last`.
  static StopWhen EndsWith(std::vector<std::string> last) {
    return [last](const std::vector<std::string>& seen) {
      return seen.size() >= last.size() && std::equal(last.rbegin(), last.rend(), seen.rbegin());
    };
  }
};

}  // namespace enemytest
