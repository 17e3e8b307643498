/*
 * Loads the shipped tables through their bundles and checks what the managers make of them, then
 * what happens when a table is damaged, unknown or missing. Failures are provoked by substituting
 * bytes for a table, after which the earlier contents must still be readable. The remaining tests
 * cover the role table's copies and the settings that outlive a restart.
 */
#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "framework/assets/bundle_layout.hpp"
#include "game/base/records/guide_records.hpp"
#include "support/bundles.hpp"
#include "support/engine_test.hpp"
#include "support/table_managers.hpp"
#include "support/tables.hpp"

namespace nightreap {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ShippedTables, LoadThroughTheBundles) {
    support::LoadShippedTables();
    const EquipManager& equipment = EquipManager::Instance();
    EXPECT_EQ(equipment.GetQualityName(0), "Battered");
    // A quality beyond the list still has a name instead of failing.
    EXPECT_EQ(equipment.GetQualityName(99), "Flawless");
    EXPECT_EQ(equipment.GetPlayerLevelVO(100)->att, equipment.GetMPlayerLevelAndExp(100)->attack);
    EXPECT_THAT(equipment.GetFightDaoJu(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ne(nullptr))));

    // From a new role's gun down to the first step of its shot.
    const Shared<EquipVO> gun = RoleBasicConfig::Instance().GetBasicRoleById(1, 2)->weapon;
    // Each lookup feeds the next: the gun's subtype gives a skill type, that gives the skill, and
    // its ActIDs give the act. A row missing from one of these tables breaks the chain.
    const int shotId = Type2SkillIdManager::Instance().GetSkillIdByType(gun->basic()->subtype);
    const auto act =
        ActHitManager::Instance().GetActVOById(SkillManager::Instance().GetSkillVOByTypeId(shotId)->ActIDs);
    EXPECT_EQ(act->len, std::ssize(act->actSteps));
    EXPECT_EQ(act->actSteps.At(1)->Root, "0");

    // The tables that floors above read for themselves.
    TableById<FuncitonLockVO> features;
    TableByKey<NewStepVO> guide;
    RecordList<RandNameVo> names;
    LocalDataManager::Instance().LoadTable("functionlock", features);
    LocalDataManager::Instance().LoadTable("newstep", guide);
    LocalDataManager::Instance().LoadTable("randname", names);
    EXPECT_EQ(features.size(), 18u);
    EXPECT_EQ(guide.Keys().at(0), "1");
    EXPECT_FALSE(names.empty());
}

TEST(ShippedTables, AreWhatAnyProtocolBuffersReaderUnderstands) {
    const auto bundle =
        engine::Bundle::Open(support::ShippedFolder() + "configs.ab", Loomkit::BundleLayout::kLeadingBytes);
    const std::string file = support::TestFolder() + "/table";
    int tables = 0;
    for (const auto& [name, bytes] : bundle.assets()) {
        if (!name.ends_with(".txt")) continue;
        engine::WriteFile(file, bytes);
        // Needs protoc on the path. Its exit code is the verdict, and the decoded text is thrown
        // away.
        EXPECT_EQ(std::system(fmt::format("protoc --decode_raw <'{}' >/dev/null", file).c_str()), 0) << name;
        ++tables;
    }
    // The count keeps the loop from passing on an empty bundle, and has to change when a table is
    // added or removed.
    EXPECT_EQ(tables, 51);
}

TEST(TableLoading, ABadTableIsNamedAndThePreviousOneKept) {
    support::LoadShippedTables();
    LocalDataManager& data = LocalDataManager::Instance();
    // A copy of the bytes, because the loop below replaces the table several times.
    const std::string good = *data.LoadProtoBufFile("zombiecoefficient");
    const float score = Coefficient::Instance().GetCfct("score1");

    // One byte short; bytes that each announce another to follow, so that no number ends; and the
    // table twice over. The last is still well-formed, since joined messages merge in protocol
    // buffers, yet it must be refused.
    for (const std::string& bytes : {good.substr(0, good.size() - 1), std::string(20, '\xff'), good + good}) {
        data.Substitute("zombiecoefficient", bytes);
        EXPECT_THAT([] { Coefficient::Instance().InitData(); }, ThrowsMessage<Error>(HasSubstr("zombiecoefficient")));
        EXPECT_EQ(Coefficient::Instance().GetCfct("score1"), score);
    }

    // The entry already in the map shows that a failed load leaves its target alone.
    OrderedMap<int, int> table{{1, 2}};
    EXPECT_THAT([&] { data.LoadTable("unheard_of", table); }, ThrowsMessage<Error>(HasSubstr("unheard_of")));
    EXPECT_EQ(table.size(), 1u);
}

TEST(TableLoading, TheFirstFailureEndsAManagersLoad) {
    // A lone 0xff promises a further byte that never comes, so this table cannot be parsed.
    support::UseBundles({{"configs/EquipPolishStar.txt", "\xff"}});
    EquipManager& equipment = EquipManager::Instance();
    EXPECT_THROW(equipment.InitData(), Error);
    EXPECT_TRUE(equipment.GetEquipPolish("1_1"));
    EXPECT_FALSE(equipment.GetEquipHoleVO(1));
}

TEST(RoleTable, HandsOutCopiesThatCallersMayDress) {
    support::LoadShippedTables();
    const Shared<RoleVO> worn = RoleBasicConfig::Instance().GetBasicRoleById(1, 1);
    // The ids are held by value, so dressing the role in the next step does not alter them.
    const std::pair defaults(worn->bodyUp->basicId, worn->weapon->basicId);
    worn->bodyUp->basicId = worn->weapon->basicId = 1;

    const Shared<RoleVO> fresh = RoleBasicConfig::Instance().GetBasicRoleById(1, 1);
    EXPECT_EQ(std::pair(fresh->bodyUp->basicId, fresh->weapon->basicId), defaults);
    EXPECT_FALSE(RoleBasicConfig::Instance().GetBasicRoleById(2, 1));
}

TEST(StoredSettings, SurviveARestartUnderTheirKeys) {
    EXPECT_EQ(LocalDataManager::Instance().GetAccountKey(), "");
    LocalDataManager::Instance().SaveAccountKey("abc");
    LocalDataManager::Instance().SaveFuBenModel(12, 3);
    support::RestartEngine();
    EXPECT_EQ(LocalDataManager::Instance().GetAccountKey(), "abc");
    // Reading the raw key fixes its form, "fuben_model" and the number, on which values already
    // stored depend.
    EXPECT_EQ(engine::settings::GetInt("fuben_model12"), 3);
    EXPECT_EQ(LocalDataManager::Instance().GetFuBenModel(0), 0);
}

}  // namespace

}  // namespace nightreap
