#pragma once
// Enemy statistics tables: one asset per enemy type, row r = the enemy at enemy level index r.
// DA* are the map-1 enemies (9 mini-boss, 10 boss), DC* map 2, DE* map 3 (11 the boss's minion).

#include <vector>

namespace game {

/// The basic row shape shared by most enemy tables. All values are floats; speeds in units per
/// second, delays in seconds.
struct EnemyInfo {
  float hp = 0;
  float dmg = 0;
  float speedMove = 0;
  float timeDelayAttack = 0;
  float timeDelayHit = 0;
};

/// A table of the basic shape with its import scratch row.
struct EnemyTable {
  using Info = EnemyInfo;
  std::vector<Info> Level;
  Info design;
};

struct DA1 : EnemyTable {};
struct DA2 : EnemyTable {};
struct DA3 : EnemyTable {};
struct DA4 : EnemyTable {};

struct DA5 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float speedMove = 0;
    float amount_Time_Bullet = 0;
    float attack_Time_Bullet = 0;
  };
  std::vector<Info> Level;
  Info design;
};

struct DA6 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float speedMove = 0;
  };
  std::vector<Info> Level;
  Info design;
};

struct DA7 {
  struct Info {
    float hp = 0;
    float dmgBoom = 0;
    float dmgAttack = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
  Info design;
};

struct DA8 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float speedMove = 0;
    float knifeSpeed = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
  Info design;
};

/// Map-1 mini-boss; edited by hand (no scratch row). `dmgQuangXich` is read at row "Mode".
struct DA9 {
  struct Info {
    float hp = 0;
    float dmgDaoMoc = 0;
    float dmgQuangXich = 0;
    float dmgCua = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
};

/// Map-1 boss; edited by hand.
struct DA10 {
  struct Info {
    float hp = 0;
    float speedMove = 0;
    float dmgBullet = 0;
    float dmgPunch = 0;
    float dmgDam = 0;
    float speedPhiThan = 0;
    float dmgLaze = 0;
    float dmgChemLoanXa = 0;
    float dmgDamXuong = 0;
    float dmgChem_Teleport = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
    float attackTimeGun = 0;
  };
  std::vector<Info> Level;
};

struct DC1 : EnemyTable {};
struct DC2 : EnemyTable {};
struct DC3 : EnemyTable {};
struct DC4 : EnemyTable {};
struct DC5 : EnemyTable {};
struct DC6 : EnemyTable {};
struct DC7 : EnemyTable {};

/// Map-2 charger. The import gives every row the `dmg_Knife` that `design` holds.
struct DC8 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float dmg_Knife = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
  Info design;
};

/// Map-2 mini-boss; edited by hand.
struct DC9 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float dmg_Dam = 0;
    float dmg_TenLua = 0;
    float dmg_Bullet_Tail = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
};

/// Map-2 boss; edited by hand.
struct DC10 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float dmg_DapDat = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
};

struct DE1 : EnemyTable {};
struct DE2 : EnemyTable {};
struct DE3 : EnemyTable {};
struct DE4 : EnemyTable {};
struct DE5 : EnemyTable {};
struct DE6 : EnemyTable {};
struct DE7 : EnemyTable {};
struct DE8 : EnemyTable {};

/// Map-3 mini-boss; edited by hand.
struct DE9 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float dmg_dash = 0;
    float dmg_jump = 0;
    float dmg_shoot = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
};

/// Map-3 boss; edited by hand.
struct DE10 {
  struct Info {
    float hp = 0;
    float dmg = 0;
    float dmg_Toxic = 0;
    float dmg_shoot = 0;
    float speedMove = 0;
    float timeDelayAttack = 0;
    float timeDelayHit = 0;
  };
  std::vector<Info> Level;
};

/// The map-3 boss's summoned minion; edited by hand, read at row "Mode" + 1.
struct DE11 : EnemyTable {};

}  // namespace game
