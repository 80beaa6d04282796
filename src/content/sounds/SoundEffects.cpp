/*
 * Composes the short sound effects from synth primitives and registers each as a clip below
 * "Sound/SFX/". Small builders such as Click, Clang and Knock mix primitives into reusable sounds,
 * and the group functions layer those with delays in seconds. The sounds are put together while
 * RegisterSoundEffects runs, whereas the clip itself is made inside the registered factory.
 */
#include <array>

#include "Zentoria.h"
#include "content/kit/Synth.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"

namespace Zentoria::Content {

namespace {

using namespace kit::synth;
using enum Wave;

// What is heard many times a minute stays in the background.
constexpr float Faint = 0.25f;
// The levels are also scaled for steps in between: Soft * 0.8f is 0.44, Faint * 1.5f is 0.375.
constexpr float Soft = 0.55f;
constexpr float Full = 1.0f;

// The factory owns a copy of the name, because AddVariants passes a view of a temporary string.
// The captured sound is const inside the lambda, so a call cannot use it up.
void Add(std::string_view name, float level, Sound sound) {
    Resources::Register<AudioClip>(
        fmt::format("Sound/SFX/{}", name),
        [name = std::string(name), level, sound = std::move(sound)] { return MakeClip(name, sound, level); });
}

/// The names with 1, 2 and so on, each a little off the others, so that repeats do not drill.
void AddVariants(std::string_view name, int count, float level, const Sound& sound) {
    // `count` may be at most 3, the size of this table. The first variant keeps the pitch of the
    // given sound.
    constexpr std::array pitches{1.0f, 1.12f, 0.9f};
    for (int variant = 0; variant < count; ++variant) {
        Add(fmt::format("{}{}", name, variant + 1), level, sound.Pitched(pitches[variant]));
    }
}

// Drops to 70 percent of its pitch: Click(900) ends at 630.
Sound Click(float pitch) {
    return Tone(Triangle, pitch, pitch * 0.7f, 0.04f) + Burst(3500, 2500, 0.015f).Gain(0.3f);
}

// The second chime is no whole multiple of the first, which makes the ring metallic rather than
// musical. Clang(1000) adds a partial at 1480 that lasts 60 percent as long.
Sound Clang(float pitch, float seconds = 0.3f) {
    return Chime(pitch, seconds) + Chime(pitch * 1.48f, seconds * 0.6f).Gain(0.5f) +
           Burst(4000, 2500, 0.03f).Gain(0.6f);
}

// The noise scales with the pitch: Knock(240) sweeps it from 1200 to 720, over a thump at 240.
Sound Knock(float pitch) {
    return Thump(pitch, 0.09f) + Burst(pitch * 5, pitch * 3, 0.05f).Gain(0.7f);
}

// The noise outlasts the thump. Blast(100, 0.5f) thumps for 0.35 s while the noise falls from 1200
// to 150 over the full half second.
Sound Blast(float pitch, float seconds) {
    return Thump(pitch, seconds * 0.7f) + Burst(pitch * 12, pitch * 1.5f, seconds);
}

// Rises to 2.2 times its pitch, so Bubble(700) ends at 1540.
Sound Bubble(float pitch) {
    return Tone(Sine, pitch, pitch * 2.2f, 0.07f);
}

// Starts a fifth of the pitch too high and settles: Twang(200) slides from 240 to 200.
Sound Twang(float pitch) {
    return Tone(Brass, pitch * 1.2f, pitch, 0.13f).Trembling(45, 0.5f) + Whoosh(1800, 4000, 0.12f).Gain(0.5f);
}

// The second chime is five keys higher and enters 0.02 s before the first one ends. Coin(88) plays
// 88, then 93.
Sound Coin(int key) {
    return Chime(Note(key), 0.07f) + Chime(Note(key + 5), 0.22f).After(0.05f);
}

// Each key is added at half gain, so the sum still grows with the number of keys.
Sound Chord(std::initializer_list<int> keys, float seconds) {
    Sound chord;
    for (const int key : keys) {
        chord += Held(Brass, Note(key), seconds).Gain(0.5f);
    }
    return chord;
}

/// Two short chords and a long one.
Sound Fanfare() {
    // The chords start at 0, 0.14 and 0.28 s, so the long one falls on the next beat of the same
    // rhythm.
    return Chord({67, 72}, 0.13f).Repeated(2, 0.14f) + Chord({67, 72, 76, 79}, 0.8f).After(0.28f);
}

void AddInterfaceSounds() {
    // Opening climbs seven keys and closing falls seven.
    Add("UI_Open", Soft, Pluck(Note(72), 0.1f) + Pluck(Note(79)).After(0.06f));
    Add("UI_Close", Soft, Pluck(Note(76), 0.1f) + Pluck(Note(69)).After(0.06f));
    Add("UI_Click_Switch", Soft, Click(900) + Click(1300).After(0.045f));
    Add("UI_Page", Soft, Whoosh(1500, 4200, 0.16f) + Burst(3000, 2000, 0.04f).After(0.13f));
    Add("UI_Close_Paper", Soft, Whoosh(3800, 1200, 0.15f) + Knock(260).Gain(0.4f).After(0.13f));
    Add("UI_Done", Full, Jingle({76, 79, 84}, 0.08f, 0.45f));
    Add("UI_Equip", Soft, Whoosh(2000, 4500, 0.09f) + Clang(1250, 0.22f).After(0.07f));
    // Reverses the order of UI_Equip: metal first, then the swish.
    Add("UI_UnEquip", Soft, Clang(900, 0.1f) + Whoosh(3500, 1400, 0.13f).After(0.03f));
    Add("UI_Weapons", Soft, Clang(1050, 0.15f).Repeated(2, 0.09f, 1.2f));
    Add("UI_Costume", Soft, Whoosh(700, 2400, 0.22f) + Jingle({81, 88}, 0.07f).Gain(0.5f).After(0.15f));
    Add("UI_Purchase", Full, Click(700) + Coin(86).After(0.05f) + Chime(Note(98), 0.35f).Gain(0.4f).After(0.16f));
    Add("UI_LevelUp", Soft, Tone(Triangle, Note(76), Note(88), 0.1f) + Chime(Note(88), 0.15f).After(0.06f));
    Add("UI_Craft", Soft, Clang(740, 0.5f) + Whoosh(300, 700, 0.4f).Gain(0.4f));
    // The parentheses make clang and thump repeat together; the strokes fall at 0.2 and 0.5 s.
    Add("UI_Craft_Proc", Full, (Clang(830) + Thump(170, 0.08f)).Repeated(2, 0.3f, 1.12f).After(0.2f));
    Add("UI_GachaGet", Full, Jingle({72, 79, 84}, 0.05f));
    Add("UI_GachaGet_Good", Full, Jingle({72, 76, 79, 84, 88, 91}, 0.05f, 0.6f) + Whoosh(2500, 6000, 0.5f).Gain(0.3f));
    Add("UI_ThrowAndGet", Soft, Whoosh(800, 2600, 0.22f) + Bubble(520).After(0.22f));
    // The knocks start at 0 to 0.24 s, and the coin takes the next step of that rhythm at 0.3 s.
    Add("UI_ClearCargo", Soft, Knock(220).Repeated(5, 0.06f, 1.1f) + Coin(84).After(0.3f));
}

void AddRewardSounds() {
    Add("AbsorbItem", Faint, Bubble(700));
    Add("ItemGet", Soft, Bubble(440) + Pluck(Note(81), 0.12f).After(0.04f));
    Add("ItemGet_Epic", Full, Jingle({79, 83, 86, 91, 95}, 0.06f, 0.6f));
    // Registers CoinGet1 to CoinGet3; there is no plain "CoinGet".
    AddVariants("CoinGet", 3, Faint * 1.5f, Coin(88));
    Add("CoinGet_Many", Soft, Coin(86).Repeated(5, 0.055f, 1.06f));
    Add("Heal_0", Soft, Held(Sine, Note(72), 0.45f, 0.1f).Repeated(3, 0.08f, 1.26f));
    // Four notes 0.07 s apart take up 0.28 s, which is when the chord enters. Success does the
    // same with three notes of 0.09 s.
    Add("LevelUp", Full, Jingle({67, 72, 76, 79}, 0.07f) + Chord({72, 76, 79, 84}, 0.7f).After(0.28f));
    Add("Success", Full,
        Jingle({72, 76, 79}, 0.09f) + (Chime(Note(84), 0.7f) + Held(Triangle, Note(60), 0.6f)).After(0.27f));
    Add("BuiltComplete", Full, Knock(300).Repeated(3, 0.11f) + Jingle({79, 84}, 0.1f, 0.6f).After(0.36f));
    Add("AreaOpened", Full, Whoosh(90, 220, 1.1f).Trembling(14) + Fanfare().Gain(0.7f).After(0.5f));
    // The two layers of noise tremble at different rates, so they do not pulse in step.
    Add("VictoryApplause", Full,
        Fanfare() + (Whoosh(1700, 2100, 2.2f).Trembling(11) + Whoosh(2700, 2300, 2.0f).Trembling(17)).Gain(0.6f));
    Add("PortalOpen", Full, Tone(Triangle, 180, 1400, 0.9f).Trembling(16) + Whoosh(400, 4000, 0.9f).Gain(0.6f));
    Add("CaptureStart", Soft, Tone(Reed, 300, 700, 0.25f));
    // Holds the pitch of 700 on which CaptureStart ends, so that one can follow the other without
    // a jump.
    Add("CaptureContinue", Soft, Held(Reed, 700, 0.3f).Trembling(12));
    Add("CaptureSuccess", Full, Click(500) + Jingle({74, 81, 86}, 0.07f).After(0.06f));
}

void AddHunterSounds() {
    // At 0.125 this is the lowest level in use here.
    AddVariants("Foley_FootStep", 3, Faint * 0.5f, Burst(520, 260, 0.06f) + Thump(110, 0.05f).Gain(0.4f));
    Add("Jump", Soft, Tone(Triangle, 260, 760, 0.2f));
    AddVariants("Harvest_Chop", 2, Soft, Knock(240) + Burst(1500, 700, 0.1f).Gain(0.5f));
    AddVariants("Harvest_Pick", 2, Soft, Clang(1650, 0.12f) + Knock(330));
    AddVariants("Harvest_Mow", 2, Soft * 0.7f, Whoosh(3000, 5000, 0.14f).Trembling(50));

    AddVariants("BA_Dagger", 3, Faint * 1.5f, Whoosh(2200, 4400, 0.1f));
    AddVariants("BA_Sword", 3, Soft * 0.8f, Whoosh(900, 2800, 0.17f));
    Add("BA_MorningSstar", Soft, Whoosh(250, 800, 0.22f) + Thump(120, 0.14f).After(0.16f));
    AddVariants("BA_Bow", 3, Soft * 0.8f, Twang(200));
    // Two strings in the ratio 2 to 3, the higher one slightly late.
    Add("BA_Bow_Alt", Soft * 0.8f, Twang(150) + Twang(225).After(0.05f));
    Add("BA_CrossBow", Soft * 0.8f, Click(600) + Twang(290).After(0.02f));
    AddVariants("BA_Gun", 2, Soft, Blast(210, 0.14f));
    // The click comes at 0.13 s, after the blast of 0.1 s is over.
    Add("PistolSound", Soft, Blast(290, 0.1f) + Click(1100).Gain(0.4f).After(0.13f));
    Add("BA_MagicWand", Soft * 0.8f, Tone(Sine, 1500, 600, 0.2f).Trembling(28) + Chime(Note(93), 0.2f).Gain(0.4f));
    AddVariants("ArrowFly", 3, Faint, Whoosh(4200, 1800, 0.2f));
    Add("ArrowFly_Fast", Soft, Whoosh(5000, 1200, 0.25f) + Tone(Sine, 2200, 900, 0.22f).Gain(0.3f));
}

void AddImpactSounds() {
    // Shared by the plain "Hit_Sword", which is lower and has a metallic ring, and by the numbered
    // Hit_Sword1 to Hit_Sword3. The number keeps their names apart.
    const Sound cut = Burst(3200, 1100, 0.08f) + Thump(230, 0.08f);
    Add("Hit_Sword", Soft, cut.Pitched(0.8f) + Clang(1900, 0.1f).Gain(0.3f));
    AddVariants("Hit_Sword", 3, Soft * 0.8f, cut);
    Add("Hit_Arrow", Soft * 0.8f, Knock(380) + Tone(Triangle, 260, 240, 0.12f).Trembling(50).Gain(0.5f));
    Add("Hit_BA_Crossbow", Soft * 0.8f, Knock(470));
    Add("Hit_Liquid", Soft, Burst(900, 400, 0.12f) + Bubble(260).Repeated(2, 0.05f, 1.4f));
    Add("Hit_Player", Soft, Tone(Reed, 330, 170, 0.14f) + Thump(140, 0.1f));
    Add("Hit_Final", Soft, Thump(170, 0.16f) + Whoosh(1600, 400, 0.25f) + Bubble(380).After(0.08f));
    Add("Punch", Soft, Thump(150, 0.11f) + Burst(1000, 400, 0.06f));
    Add("Bite_Chest", Full, Knock(190) + Clang(520, 0.12f).After(0.05f));
    Add("SpiderBite", Soft, Burst(4200, 3000, 0.04f).Repeated(3, 0.04f, 0.85f));
    Add("BodyPress", Full, Blast(75, 0.4f) + Bubble(120).After(0.1f));
    Add("HeavyBash", Full, Whoosh(200, 600, 0.12f) + Blast(95, 0.35f).After(0.08f));
    Add("HeavyJump", Full, Tone(Brass, 80, 260, 0.35f) + Whoosh(250, 900, 0.35f));
}

void AddSkillSounds() {
    // Used once for the single punch and three times for the triple one, where the 0.14 s spacing
    // lets the quakes overlap.
    const Sound quake = Blast(65, 0.5f) + Burst(700, 300, 0.35f).Trembling(25).Gain(0.5f).After(0.1f);
    Add("EarthPunch", Full, quake);
    Add("EarthPunch_Triple", Full, quake.Repeated(3, 0.14f, 1.15f));
    Add("Stings", Soft, Whoosh(2600, 5000, 0.06f).Repeated(6, 0.06f, 1.03f));
    // One nail is a falling tone of 0.08 s with the clang right at its end; the group repeats as a
    // whole every 0.2 s.
    Add("NailDrop", Soft,
        (Tone(Sine, 3000, 1500, 0.08f).Gain(0.4f) + Clang(2100, 0.09f).After(0.08f)).Repeated(5, 0.2f, 0.96f));
    Add("Boomerang", Soft, Whoosh(900, 1700, 0.6f).Trembling(15, 0.95f));
    // The crack is doubled in gain and comes just as the swish runs out.
    Add("Whip_Small", Soft, Whoosh(800, 3500, 0.12f) + Burst(5000, 3000, 0.05f).Gain(2).After(0.11f));
    Add("Liquid_Expl", Full, Burst(1300, 250, 0.35f) + Bubble(170).Repeated(5, 0.06f, 1.2f));
    Add("HolySpell", Full,
        Chord({76, 83, 88}, 0.7f).Gain(0.6f) + Jingle({100, 95, 88}, 0.06f) + Thump(110, 0.25f).After(0.2f));
    Add("CactusTremble", Soft, (Pluck(190, 0.2f).Trembling(32) + Burst(4200, 3200, 0.08f)).Repeated(6, 0.3f, 1.02f));
    // Repeated applies to the knock alone; the rumble runs once beneath all six.
    Add("LogRoll", Soft, Whoosh(130, 100, 0.8f) + Knock(140).Gain(0.5f).Repeated(6, 0.12f, 0.97f));
    // Six crackles, the last at 1.25 s, span the hum of 1.3 s.
    Add("ElectricField", Soft, Held(Brass, 110, 1.3f).Trembling(38) + Burst(4800, 2400, 0.09f).Repeated(6, 0.25f));
    Add("IceSpell1", Full, Whoosh(5000, 2500, 0.5f).Gain(0.6f) + Jingle({100, 96, 103, 98, 105}, 0.06f, 0.2f));
    Add("Fire_Throw", Soft, Whoosh(280, 1300, 0.4f).Trembling(22, 0.4f));
    Add("Fire_Expl", Full, Blast(85, 0.6f) + Whoosh(900, 350, 0.7f).Trembling(19, 0.5f));
    Add("Expl_Grenade", Full, Blast(120, 0.45f));
    Add("Expl_Dark", Full, Blast(70, 0.45f) + Tone(Reed, 310, 90, 0.55f).Trembling(9).Gain(0.6f));
    Add("Tornado_Small", Soft, Whoosh(600, 1500, 0.8f).Trembling(8, 0.6f));
    Add("Tornado_Heavy", Full,
        Whoosh(180, 620, 1.6f).Trembling(5, 0.6f) + Whoosh(800, 1300, 1.4f).Trembling(7).Gain(0.4f));
}

}  // namespace

// The groups share no state and no clip name, so their order does not matter.
void RegisterSoundEffects() {
    AddInterfaceSounds();
    AddRewardSounds();
    AddHunterSounds();
    AddImpactSounds();
    AddSkillSounds();
}

}  // namespace Zentoria::Content
