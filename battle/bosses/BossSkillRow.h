// Reading a boss skill row: the skill module and the row, logged once per id when missing.
#pragma once

namespace Corvel::Data {
class DataSkill;
class SkillData;
}  // namespace Corvel::Data

namespace Corvel {

// The skill module (null when the data component has none).
const Data::DataSkill* BossSkillModule();
// The row, or null with an error logged.
const Data::SkillData* BossSkillRow(const Data::DataSkill* module, int skillId);

}  // namespace Corvel
