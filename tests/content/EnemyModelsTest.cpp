/*
 * Walks the rows of the enemy table and checks that no two share a model path and that each model
 * has at least one triangle, with at most 1300 for an elite and 800 for the others.
 */
#include "content/units/EnemyModels.h"

#include <set>

#include "world/EnemyTest.h"

namespace Zentoria {
namespace {

using EnemyModelsTest = EnemyTest;

TEST_F(EnemyModelsTest, NoKindBorrowsAModelOrIsTooHeavyForACrowd) {
    BeginInPeace();
    std::set<std::string_view> taken;
    for (const EnemyData* row : EnemyData::GetAllData()) {
        SCOPED_TRACE(row->key);
        const std::string_view path = Content::EnemyModelOf(row->key).path;
        EXPECT_TRUE(taken.insert(path).second) << path;
        const int triangles = Content::kit::Model::Load(path)->TriangleCount();
        EXPECT_GT(triangles, 0);
        EXPECT_LE(triangles, row->IsElite ? 1300 : 800);
    }
}

}  // namespace
}  // namespace Zentoria
