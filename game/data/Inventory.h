#pragma once
// Accessory statistics: one list per kind and grade, row r is the piece of level r + 1.

#include <vector>

namespace game {

struct Inventory {
  struct InfoNhan {  ///< ring
    float hp = 0;
    float hapThu = 0;   ///< percent of every hit absorbed
    float hoiPhuc = 0;  ///< percent of full health healed per regeneration tick
  };
  struct InfoVongCo {  ///< necklace
    float hp = 0;
    float phanHoi = 0;  ///< percent of full health reflected per hit taken
    float hoiPhuc = 0;
  };
  struct InfoDaiLung {        ///< belt
    float def = 0;            ///< percent of base defence added
    float crit = 0;           ///< crit points (the battle adds crit / 100)
    float giamSatThuong = 0;  ///< percent of ranged damage removed
  };
  struct InfoKinh {  ///< glasses
    float def = 0;
    float crit = 0;
    float tangSuc = 0;  ///< percent of base attack added
  };
  std::vector<InfoNhan> NhanThuong;
  std::vector<InfoNhan> NhanBac;
  std::vector<InfoNhan> NhanVang;
  std::vector<InfoNhan> NhanBachLong;
  std::vector<InfoNhan> NhanPhuongHoang;
  std::vector<InfoVongCo> VongCoThuong;
  std::vector<InfoVongCo> VongCoBac;
  std::vector<InfoVongCo> VongCoVang;
  std::vector<InfoVongCo> VongCoBachLong;
  std::vector<InfoVongCo> VongCoPhuongHoang;
  std::vector<InfoDaiLung> DaiLungThuong;
  std::vector<InfoDaiLung> DaiLungBac;
  std::vector<InfoDaiLung> DaiLungVang;
  std::vector<InfoDaiLung> DaiLungBachLong;
  std::vector<InfoDaiLung> DaiLungPhuongHoang;
  std::vector<InfoKinh> KinhThuong;
  std::vector<InfoKinh> KinhBac;
  std::vector<InfoKinh> KinhVang;
  std::vector<InfoKinh> KinhBachLong;
  std::vector<InfoKinh> KinhPhuongHoang;
  InfoNhan design_Nhan;
  InfoVongCo design_Vong;
  InfoDaiLung design_DaiLung;
  InfoKinh design_Kinh;
};

}  // namespace game
