/*
 * Looks up names that are held as plain text and checks that something stands behind them. The
 * names come from table columns, from the source files, from the events of animation clips and
 * from the world layout. Tables are followed column by column, source files are searched line by
 * line with patterns, and templates are built so that their animators can be asked for states. The
 * fixture launches the game before its tests look anything up, while the tests outside it work
 * without a running game.
 */
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "content/world/Layout.h"
#include "data/statics/Tables.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/QuestInstance.h"
#include "platform/FreeTypeFont.h"
#include "play/PlayTest.h"
#include "world/characters/body/CharacterSkin.h"
#include "world/characters/enemies/Enemy.h"
#include "world/hud/CharacterHUDManager.h"

// The game passes over a sound, an icon or an animator state that does not exist in silence. These tests do not.
namespace Zentoria {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class ReferencesTest : public PlayTest {
protected:
    // The test framework constructs a fixture anew for each test, so each one has a launched game
    // of its own.
    ReferencesTest() { Launch(); }

    /// An instance that never wakes.
    Node& Make(const std::string& path) {
        // The shelf is made on first use and switched off. Whatever is instantiated below it is
        // inactive through its parent, even if its own root is active.
        if (!_shelf) {
            _shelf = &Template("Shelf", [](Node& root) { root.SetActive(false); }).Instantiate();
        }
        const TemplatePtr origin = Template::Load(path);
        // Callers go on to use the node at once, so there is nothing sensible to return for a
        // missing template. The exception ends the test and names the path.
        if (!origin) {
            throw std::runtime_error("No template at " + path);
        }
        return origin->Instantiate(_shelf);
    }

private:
    Engine::Ref<Node> _shelf;
};

// Joins the two parts as they are, so the folder has to bring its own slash or prefix:
// "ArcadeWorld/EnemyFace/Face_" and a key "Slime" would give "ArcadeWorld/EnemyFace/Face_Slime".
template <class Resource>
void ExpectResource(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}{}", folder, name);
    EXPECT_TRUE(Resources::Load<Resource>(path)) << "Nothing at " << path;
}

/// An empty cell names nothing.
template <class Resource, class Row, class Owner>
void ExpectColumn(std::string_view folder, std::string Owner::*column) {
    // When the count is zero, the rows are fetched by key instead of by ID. The check for an empty
    // result then keeps a column from passing merely because no row was visited.
    const auto by = DataBase::GetCount<Row>() > 0 ? DataBase::TYPE_BY::ID : DataBase::TYPE_BY::KEY;
    const auto rows = DataBase::GetValues<Row>(by);
    EXPECT_THAT(rows, Not(IsEmpty()));
    for (const Row* row : rows) {
        if (!(row->*column).empty()) {
            ExpectResource<Resource>(folder, row->*column);
        }
    }
}

using Visitor = std::function<void(const std::string& where, const std::string& text)>;

/// Visits each line with a text in it, other than comments and includes, of the files below a project folder.
void ForEachLine(const fs::path& folder, const Visitor& visit) {
    // On Linux, /proc/self/exe links to the running binary. If the assets folder beside it is
    // itself a link, canonical follows it, and the parent of the real folder is the project,
    // wherever the binary was built.
    const fs::path project = fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "assets").parent_path();
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(project / folder)) {
        std::ifstream in(file.path());
        std::string line;
        // Skipped lines are counted too, so the number is the one an editor shows. For a directory
        // the check comes before the first read, and the loop ends at once.
        for (int number = 1; fs::is_regular_file(file) && std::getline(in, line); ++number) {
            const std::string_view code = Strings::Trim(line);
            // The trimmed text only serves this decision, and the visitor gets the line as it
            // stands. A comment that follows code on the same line is visited along with it.
            if (code.find('"') != std::string_view::npos && !code.starts_with("//") && !code.starts_with("#include")) {
                visit(fmt::format("{}:{}", file.path().filename().string(), number), line);
            }
        }
    }
}

/// Visits the pattern's first group in each match.
void ForEachMatch(const fs::path& folder, const char* pattern, const Visitor& visit) {
    // The pattern must have a group, since the visitor receives group 1 and not the whole match.
    // Each line is searched by itself, so a match cannot run over a line break.
    const std::regex expression(pattern);
    int matches = 0;
    ForEachLine(folder, [&](const std::string& where, const std::string& line) {
        for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match, ++matches) {
            visit(where, (*match)[1]);
        }
    });
    // Without this, a renamed function would leave its pattern with nothing to find, and the check
    // would pass without checking.
    EXPECT_GT(matches, 0) << pattern;
}

TEST_F(ReferencesTest, EveryResourceThatATableNamesExists) {
    ExpectColumn<Template, BulletData>("ArcadeWorld/Bullet/", &BulletData::Prefab);
    ExpectColumn<Template, EffectData>("ArcadeWorld/Effect/", &EffectData::Prefab);
    // The key of an enemy doubles as the name of its template here and, behind "Face_", as that of
    // its portrait below.
    ExpectColumn<Template, EnemyData>("ArcadeWorld/Enemy/", &EnemyData::key);
    ExpectColumn<Template, ChestData>("ArcadeWorld/EdibleItems/", &ChestData::PrefabName);
    ExpectColumn<Template, CostumeData>("Costume/Skins/", &CostumeData::Prefab);
    ExpectColumn<Template, WeaponData>("Weapon/WeaponObjects/", &WeaponData::Prefab);
    ExpectColumn<Template, WeaponData>("Weapon/WeaponObjects/", &WeaponData::Prefab_AltHand);
    ExpectColumn<Template, BuildingBonFireData>("Building/", &BuildingBonFireData::PrefabName);
    ExpectColumn<Template, BuildingChestStoreData>("Building/", &BuildingChestStoreData::PrefabName);
    ExpectColumn<Template, BuildingSmithyData>("Building/", &BuildingSmithyData::PrefabName);
    ExpectColumn<Template, BuildingLumberMillData>("Building/", &BuildingLumberMillData::PrefabName);
    ExpectColumn<Template, BuildingLumberMillData>("Building/", &BuildingLumberMillData::NaturePrefabName);
    ExpectColumn<Template, BuildingStoneHouseData>("Building/", &BuildingStoneHouseData::PrefabName);
    ExpectColumn<Template, BuildingStoneHouseData>("Building/", &BuildingStoneHouseData::NaturePrefabName);

    ExpectColumn<Sprite, AbilityListElementInfo>("Ability/Icons_Category/", &AbilityListElementInfo::IconName);
    ExpectColumn<Sprite, ChestData>("UserCurrency/Icons/", &ChestData::PrefabName);
    ExpectColumn<Sprite, CostumeData>("Costume/Skin_Face/", &CostumeData::IconSprite);
    ExpectColumn<Sprite, EnemyData>("ArcadeWorld/EnemyFace/Face_", &EnemyData::key);
    ExpectColumn<Sprite, SkillData>("Skill/Textures/", &SkillData::IconSprite);
    ExpectColumn<Sprite, StackableItemData>("UserCurrency/Icons/", &StackableItemData::PackageIcon);
    ExpectColumn<Sprite, WeaponData>("Weapon/Icons_Face/", &WeaponData::IconSprite);
    ExpectColumn<AudioClip, SoundData>("Sound/SFX/", &SoundData::key);

    // The names of the enum members are resource names, so a new member needs both an icon and a
    // template that are called the same as it is.
    for (const auto& [type, name] : Enum::Members<E_StackableItemType>) {
        if (type != E_StackableItemType::Unknown) {
            ExpectResource<Sprite>("UserCurrency/Icons/", name);
            ExpectResource<Template>("ArcadeWorld/Stackable/", name);
        }
    }
    for (const QuestData* row : QuestData::GetAllData()) {
        const QuestInstance quest(*row, 0);
        EXPECT_TRUE(quest.ConditionTypeIcon()) << row->Title;
        // A reward icon may be missing only where the reward is worth 0.
        EXPECT_TRUE(quest.RewardTypeIcon() || row->Reward_Value == 0) << row->Title;
    }
}

TEST_F(ReferencesTest, EveryPathAndSoundThatTheCodeSpellsOutExists) {
    std::set<std::string> paths = {std::string(CharacterHUDManager::PATH_HUD_ALLY)};  // Never loaded.
    // One set takes the paths of all three types, as a text in the code does not tell which type
    // it is for. It is sorted, which the prefix search below depends on.
    for (const auto& ofType :
         {Resources::Paths<Template>(), Resources::Paths<Sprite>(), Resources::Paths<AudioClip>()}) {
        paths.insert(ofType.begin(), ofType.end());
    }
    // What is put together at run time can only be checked up to its first placeholder.
    ForEachMatch(
        "src",
        R"re("((?:Ability|ArcadeWorld|Battle|Building|Camp|Common|Costume|FX|Icons|Models|Quest|Skill|Sound|UI|)re"
        R"re(UserCurrency|Weapon)/[\w/]*[{"]))re",
        [&](const std::string& where, std::string path) {
            // The match still ends in its quote or opening brace. A brace, or a slash or
            // underscore before the quote, marks a stem that gets its ending at run time:
            // "Camp/Tent_{" stands for any path that starts with "Camp/Tent_".
            const bool isStem = path.ends_with('{') || path.ends_with("/\"") || path.ends_with("_\"");
            path.pop_back();
            // In sorted order the paths with a given prefix begin at its lower bound, so looking
            // at one entry is enough. A text that is no stem may also name a folder: "Camp/Tent"
            // is satisfied by "Camp/Tent/Door", but not by "Camp/Tents", because the slash is part
            // of the prefix.
            const auto next = paths.lower_bound(isStem ? path : path + '/');
            EXPECT_TRUE(paths.contains(path) || (next != paths.end() && next->starts_with(isStem ? path : path + '/')))
                << where << " names " << path;
        });
    // Finds only keys that are spelled out in the call. The constants in SoundData.h are covered
    // by two other tests together: one wants a row for each constant, the other a clip for each
    // row.
    ForEachMatch("src", R"re(PlaySfx\("(\w+)")re",
                 [](const std::string&, const std::string& key) { ExpectResource<AudioClip>("Sound/SFX/", key); });
    // These names stand in the code without their folder, so it is put in front before the lookup.
    ForEachMatch("src", R"re("(Icon_[A-Z]\w+)")re", [&](const std::string& where, const std::string& icon) {
        EXPECT_TRUE(paths.contains("Ability/Icons_Category/" + icon)) << where << " names " << icon;
    });
}

TEST_F(ReferencesTest, EveryKeyConstantHasItsRow) {
    const std::regex constant(R"re(static constexpr std::string_view \w+ = "(\w+)")re");
    // Keyed by the bare file name, because that is how ForEachLine reports a place. The functions
    // are stored as pointers, so that one loop can ask tables of different row types.
    const std::map<std::string, bool (*)(std::string_view)> tables = {
        {"BuildingData.h", DataBase::ContainsKey<BuildingData>},
        {"BulletData.h", DataBase::ContainsKey<BulletData>},
        {"ChestSpawnerData.h", DataBase::ContainsKey<ChestSpawnerData>},
        {"EffectData.h", DataBase::ContainsKey<EffectData>},
        {"EnemyData.h", DataBase::ContainsKey<EnemyData>},
        {"EnemySpawnGroupData.h", DataBase::ContainsKey<EnemySpawnGroupData>},
        {"RemoteConfig.h", DataBase::ContainsKey<RemoteConfig>},
        {"SkillData.h", DataBase::ContainsKey<SkillData>},
        {"SoundData.h", DataBase::ContainsKey<SoundData>}};
    std::set<std::string> seen;
    ForEachLine("src/data/statics", [&](const std::string& where, const std::string& line) {
        // A place reads like "EnemyData.h:12", and the part before the colon picks the table.
        // Headers that are not in the map are passed over.
        const auto table = tables.find(where.substr(0, where.find(':')));
        if (std::smatch match; table != tables.end() && std::regex_search(line, match, constant)) {
            EXPECT_TRUE(table->second(match.str(1))) << where << " names " << match[1];
            seen.insert(table->first);
        }
    });
    // Each of the nine headers must have given at least one constant. A renamed header, or
    // constants declared in another form, would otherwise drop out of the test without a word.
    EXPECT_EQ(seen.size(), tables.size());
}

void ExpectSkillStates(const Animator& animator, const SkillData& skill) {
    // The first variation has the bare name and later ones add their number: "Attack" with an
    // Anim_Variation of 2 needs the states "Attack" and "Attack2". A skill with an empty name asks
    // for nothing.
    for (int variation = 1; variation <= skill.Anim_Variation && !skill.AnimName.empty(); ++variation) {
        const std::string state = variation == 1 ? skill.AnimName : fmt::format("{}{}", skill.AnimName, variation);
        EXPECT_TRUE(animator.HasState(state)) << skill.key << " plays " << state;
    }
}

TEST_F(ReferencesTest, EveryFighterHasTheStatesOfItsSkills) {
    for (const EnemyData* row : EnemyData::GetAllData()) {
        SCOPED_TRACE(row->key);
        Node& enemy = Make("ArcadeWorld/Enemy/" + row->key);
        // Make leaves the whole instance inactive, so the search has to include inactive nodes to
        // find the skin.
        const Animator& animator = *enemy.GetInChildren<CharacterSkin>(Node::Search::IncludeInactive)->Anim();
        for (const char* state : {"Idle", "Move", "Hit", "Die"}) {
            EXPECT_TRUE(animator.HasState(state)) << state;
        }
        // The skills are read from the built enemy and not from its row. The name of each enum
        // member is the key of its skill row.
        for (const E_SkillKeyType skill : enemy.Get<Enemy>()->_skillList) {
            ExpectSkillStates(animator, *SkillData::Get(Enum::Name(skill)));
        }
    }
    for (const CostumeData* costume : CostumeData::GetAllData()) {
        SCOPED_TRACE(costume->Name);
        const Animator& animator = *Make("Costume/Skins/" + costume->Prefab).Get<CharacterSkin>()->Anim();
        // Goes through each pair of costume and weapon, so a new costume needs the states for all
        // weapons, and a new weapon needs its states in all costumes. Besides the skills, that
        // includes idling and moving for the weapon's category.
        for (const WeaponData* weapon : WeaponData::GetAllData()) {
            ExpectSkillStates(animator, *SkillData::Get(weapon->SkillID_BA));
            ExpectSkillStates(animator, *SkillData::Get(weapon->SkillID_PSV));
            EXPECT_TRUE(animator.HasState(WeaponManager::GetIdleAnimHash_ByWeaponCategory(weapon->Category_Enum)));
            EXPECT_TRUE(
                animator.HasState(WeaponManager::GetMoveOverrideAnimHash_ByWeaponCategory(weapon->Category_Enum)));
        }
    }
}

// Checks the three events whose text names a sound or an effect. Events of any other name pass
// without a look.
void ExpectCuesExist(const AnimationClip& clip) {
    for (const AnimationEvent& event : clip.Events()) {
        if (event.name == "PlaySound") {
            ExpectResource<AudioClip>("Sound/SFX/", event.Text());
        } else if (event.name == "PlayRandomSound_4") {
            // The text of this event is a stem: "Step" would ask for the clips "Step1" and
            // "Step2".
            ExpectResource<AudioClip>("Sound/SFX/", event.Text() + "1");
            ExpectResource<AudioClip>("Sound/SFX/", event.Text() + "2");
        } else if (event.name == "CreateEffect") {
            EXPECT_TRUE(DataBase::ContainsKey<EffectData>(event.Text())) << event.Text();
        }
    }
}

TEST_F(ReferencesTest, EveryTemplateBuildsAndItsClipsCallForSoundsAndEffectsThatExist) {
    for (const std::string& path : Resources::Paths<Template>()) {
        SCOPED_TRACE(path);
        // Building the template is half of the test, since an exception from its builder fails it
        // here. Templates without an animator are done after that.
        for (const Animator* animator : Make(path).GetAllInChildren<Animator>(Node::Search::IncludeInactive)) {
            const AnimatorControllerPtr& controller = animator->Controller();
            // An animator may have no controller, in which case the loop over its layers does not
            // start.
            for (int layer = 0; controller && layer < controller->LayerCount(); ++layer) {
                for (const AnimatorController::State& state : controller->States(layer)) {
                    ExpectCuesExist(state.Clip());
                }
            }
        }
    }
}

TEST(SourceReferencesTest, TheContentKnowsEveryAnimatorStateAndParameterThatTheCodeNames) {
    // These have constants that nothing plays.
    std::set<std::string> known = {"BeingCaptured", "CatchBallThrow", "CatchBallThrow_Ready", "Left", "Right"};
    // Any quoted word below src/content counts as known, whatever it is used for. The test
    // therefore finds a name that the content never spells out, but not one that it uses for
    // something else.
    ForEachMatch("src/content", R"re("(\w+)")re",
                 [&](const std::string&, const std::string& name) { known.insert(name); });
    // Takes names from calls that have a literal as their first argument and from the definitions
    // of AnimationId constants. Names that arrive in a variable are not seen.
    ForEachMatch("src", R"re((?:(?:->Play|HasFinished|SetBool|SetFloat|AnimationHash)\(|AnimationId \w+ = )"(\w+)")re",
                 [&](const std::string& where, const std::string& name) {
                     EXPECT_TRUE(known.contains(name)) << where << " names " << name;
                 });
}

TEST_F(ReferencesTest, EverySpawnGroupHasOneSiteAndEveryQuestsEnemyLivesSomewhere) {
    std::vector<std::string> groups;
    std::set<std::string> enemies;
    for (const Content::Layout::Region& region : Content::Layout::Regions()) {
        for (const Content::Layout::Site& site : region.sites) {
            if (!site.group.empty()) {
                EXPECT_TRUE(DataBase::ContainsKey<EnemyData>(site.enemy)) << site.group;
                groups.push_back(site.group);
                enemies.insert(site.enemy);
            }
        }
    }
    // The order does not matter, but the number of times does: a group with two sites fails just
    // as one without a site does.
    EXPECT_THAT(groups, UnorderedElementsAreArray(DataBase::GetKeys<EnemySpawnGroupData>()));
    for (const QuestData* quest : QuestData::GetAllData()) {
        // Condition_Param is read as the key of an enemy for this type of condition only.
        if (quest->Condition_Type_Enum == E_GlobalEventType::Kill_SpecificEnemy) {
            EXPECT_TRUE(enemies.contains(EnemyData::Get(quest->Condition_Param)->key)) << quest->Title;
        }
    }
}

TEST(SourceReferencesTest, NoTextOfTheTablesOrTheCodeIsDrawnAsBoxes) {
    const Platform::FreeTypeFont font;
    const std::regex undrawable("SystemLanguage::(Thai|Arabic)");
    for (const char* folder : {"assets/text", "src"}) {
        ForEachLine(folder, [&](const std::string& where, const std::string& line) {
            // The update notice holds texts in these two scripts, and shows English in their place.
            EXPECT_TRUE(font.Covers(line) || std::regex_search(line, undrawable)) << where << line;
        });
    }
    // Proves that Covers can say no. If it accepted everything, the loop above would pass whatever
    // the texts held. This file lies outside both searched folders, so the word here is not
    // searched itself.
    EXPECT_FALSE(font.Covers("อัปเดต"));
}

}  // namespace
}  // namespace Zentoria
