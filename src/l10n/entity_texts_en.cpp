/*
 * Holds the English entity texts as compile-time tables and hands them out as one catalog. Each
 * array pairs ids with texts and feeds one field of kCatalog, which englishEntityCatalog returns
 * by reference. The catalog keeps only spans over the arrays, so these must live as long as it
 * does, which their namespace scope ensures. A mistyped id raises no error: a name would show as
 * the raw id and a blurb would be blank. A new entry also belongs at the same place in the Polish
 * table.
 */
#include "l10n/entity_texts.h"

#include <array>

namespace qm {

namespace {

// The English names and blurbs, each list in the order of its content table.
constexpr std::array kPlantNames = std::to_array<EntityText>({
    {"grass", "Grass"},
    {"clover", "Clover"},
    {"carrot", "Carrot"},
    {"onion", "Onion"},
    {"lettuce", "Lettuce"},
    {"potato", "Potato"},
    {"cucumber", "Cucumber"},
    {"tomato", "Tomato"},
    {"mushroom", "Mushroom"},
    {"pepper", "Pepper"},
    {"corn", "Corn"},
    {"eggplant", "Eggplant"},
    {"strawberry", "Strawberry"},
    {"blueberry", "Blueberry"},
    {"sunflower", "Sunflower"},
    {"grape", "Grape"},
    {"apple", "Apple"},
    {"melon", "Melon"},
    {"pumpkin", "Pumpkin"},
    {"peach", "Peach"},
    {"banana", "Banana"},
    {"avocado", "Avocado"},
    {"coconut", "Coconut"},
});

// The ids are the same as in kRecipeNames' companion list, kRecipeFlavorBlurbs, and a new dish
// needs a line in both. Match on the id and not the text: "green_salad" reads "Garden salad".
constexpr std::array kRecipeNames = std::to_array<EntityText>({
    {"fodder", "Field fodder"},
    {"clover_tea", "Clover tea"},
    {"carrot_juice", "Carrot juice"},
    {"onion_soup", "Onion soup"},
    {"green_salad", "Garden salad"},
    {"potato_mash", "Mashed potatoes"},
    {"cucumber_salad", "Cucumber salad"},
    {"garden_stew", "Garden stew"},
    {"tomato_salsa", "Tomato salsa"},
    {"mushroom_soup", "Mushroom soup"},
    {"pepper_stirfry", "Pepper stir-fry"},
    {"popcorn", "Popcorn"},
    {"corn_salad", "Corn salad"},
    {"ratatouille", "Ratatouille"},
    {"strawberry_jam", "Strawberry jam"},
    {"blueberry_jam", "Blueberry jam"},
    {"sunflower_oil", "Sunflower oil"},
    {"grape_juice", "Grape juice"},
    {"applesauce", "Applesauce"},
    {"fruit_salad", "Fruit salad"},
    {"pumpkin_soup", "Pumpkin soup"},
    {"peach_compote", "Peach compote"},
    {"banana_smoothie", "Banana smoothie"},
    {"guacamole", "Guacamole"},
    {"coconut_curry", "Coconut curry"},
});

// The wording may differ from the id, as with "watercan", shown as "Water charge". Rewording
// touches only the right-hand side; the id is the lookup key.
constexpr std::array kItemNames = std::to_array<EntityText>({
    {"watercan", "Water charge"},
    {"fertilizer", "Fertilizer"},
    {"pesticide", "Pesticide"},
    {"dynamite", "Blast charge"},
    {"beehive", "Hive"},
});

// upgradeStatusLabel compares several of these ids literally, so renaming one here alone would
// make upgradeName show the raw id.
constexpr std::array kUpgradeNames = std::to_array<EntityText>({
    {"weathercal", "Weather calendar"},
    {"loyalcard", "Regulars card"},
    {"cookskill", "Cooking skill"},
    {"harvestskill", "Harvest skill"},
    {"yieldskill", "Yield skill"},
    {"fieldrow", "Extra row"},
    {"hive", "Hive"},
});

// Each soil has its description under the same id in kSoilBlurbs.
constexpr std::array kSoilNames = std::to_array<EntityText>({
    {"loam", "Loam"},
    {"sand", "Sand"},
    {"clay", "Clay"},
    {"rich", "Rich earth"},
});

// Keyed by mood id, separately from the soil kinds above, so a plot's soil and mood are looked up
// in two lists.
constexpr std::array kMoodNames = std::to_array<EntityText>({
    {"blessed", "Blessed"},
    {"fresh", "Fresh"},
    {"tired", "Tired"},
    {"exhausted", "Exhausted"},
});

// "beehive" is a tool id as well. Each list is searched on its own, so the two do not clash, but
// renaming the hive means editing both, and the "hive" upgrade too.
constexpr std::array kObstacleNames = std::to_array<EntityText>({
    {"weed", "Wild Weeds"},
    {"stone", "Stone"},
    {"stump", "Tree Stump"},
    {"rubble", "Brick Rubble"},
    {"beehive", "Hive"},
});

// The weather code relies on two of these ids: "clear" is its fallback and "rain" sets off the
// soil blessings.
constexpr std::array kWeatherNames = std::to_array<EntityText>({
    {"sunny", "Sunny"},
    {"clear", "Clear"},
    {"rain", "Rain"},
    {"drought", "Drought"},
    {"storm", "Storm"},
});

// Written in lower case without a closing full stop, like the soil and mood blurbs; the tool,
// upgrade and dish blurbs start with a capital and end with one.
constexpr std::array kWeatherBlurbs = std::to_array<EntityText>({
    {"sunny", "crops stretch toward the light"},
    {"clear", "ordinary growing weather"},
    {"rain", "rain wakes the garden"},
    {"drought", "dry weather · the garden will need care"},
    {"storm", "a storm is coming · keep an eye on the garden"},
});

// Describes character only and gives no figures, so there is no number here to keep in step with
// the soil rules.
constexpr std::array kSoilBlurbs = std::to_array<EntityText>({
    {"loam", "ordinary, dependable soil"},
    {"sand", "light soil with a mind of its own"},
    {"clay", "heavy soil for patient hands"},
    {"rich", "dark, exceptionally fertile soil"},
});

// Some of these carry advice on top of the description, so a change to how moods recover or wear
// off may make the text untrue.
constexpr std::array kMoodBlurbs = std::to_array<EntityText>({
    {"blessed", "rare sparkle — plant while it lasts"},
    {"fresh", "ready for a healthy crop"},
    {"tired", "needs rest — rotate plots"},
    {"exhausted", "worn out — leave fallow or use fert"},
});

// The 8 plots around a hive are typed into the text, not computed. A change of reach must be made
// here, in the hive upgrade's blurb and in both Polish counterparts.
constexpr std::array kItemBlurbs = std::to_array<EntityText>({
    {"watercan", "Water a growing plant — stacks a few times."},
    {"fertilizer", "Faster grow, fatter harvest, kinder to soil mood."},
    {"pesticide", "Clear pests 🐛 from a plant."},
    {"dynamite", "Clear one obstacle free — sometimes lucky soil."},
    {"beehive", "Place a hive on an empty plot. Bees care for the 8 plots around it."},
});

// The 10%, the −1$ minimum, the 4×8 field and the 8 plots are fixed wording. Nothing fills them in
// from the upgrade table, so they have to be edited along with the rules they describe.
constexpr std::array kUpgradeBlurbs = std::to_array<EntityText>({
    {"weathercal", "Peek at the weather before it turns."},
    {"loyalcard", "A permanent 10% discount on tools (at least −1$)."},
    {"cookskill", "Reduces the chance of a dish burning."},
    {"harvestskill", "Sometimes the garden gives a little extra."},
    {"yieldskill", "Every harvest can be a little bigger."},
    {"fieldrow", "Opens a fourth row of plots (4×8), buried in junk."},
    {"hive", "Unlocks hives. Bees support the 8 plots around each box."},
});

// Lookup goes by id, so the order has no effect on what is shown; keeping it equal to kRecipeNames
// makes a missing dish easy to spot.
constexpr std::array kRecipeFlavorBlurbs = std::to_array<EntityText>({
    {"fodder", "Simple fodder from your first harvest."},
    {"clover_tea", "An infusion scented with meadow herbs."},
    {"carrot_juice", "Sweet juice straight from the garden."},
    {"onion_soup", "A slow soup for cooler days."},
    {"green_salad", "A simple salad straight from the garden."},
    {"potato_mash", "Homemade mash, thick and simple."},
    {"cucumber_salad", "A cool garden classic."},
    {"garden_stew", "A hearty pot full of vegetables."},
    {"tomato_salsa", "A fresh, lively accompaniment."},
    {"mushroom_soup", "Soup with a forest aroma."},
    {"pepper_stirfry", "A colorful skillet full of aroma."},
    {"popcorn", "A small snack with a big crunch."},
    {"corn_salad", "A light salad for a warm day."},
    {"ratatouille", "A slow-cooked dish full of color."},
    {"strawberry_jam", "Summer sealed in a jar."},
    {"blueberry_jam", "Dark jam from forest berries."},
    {"sunflower_oil", "Golden oil from the garden."},
    {"grape_juice", "Grapes at their simplest."},
    {"applesauce", "A soft apple purée for a quiet afternoon."},
    {"fruit_salad", "A bowl full of summer flavors."},
    {"pumpkin_soup", "Creamy soup for autumn days."},
    {"peach_compote", "Peaches sealed in sweet compote."},
    {"banana_smoothie", "A smooth smoothie for a bright start to the day."},
    {"guacamole", "A creamy classic made with ripe avocado."},
    {"coconut_curry", "Warm, fragrant curry with a hint of coconut."},
});

// The designators must follow the order in which EntityCatalog declares its fields, and leaving
// one out does not compile, as EntityTexts has no default constructor. Swapping two arrays would
// compile, though, since all the fields share one type: dishes would then be looked up among
// tools, for example, and show as raw ids.
constexpr EntityCatalog kCatalog{
    .plantNames = kPlantNames,
    .recipeNames = kRecipeNames,
    .itemNames = kItemNames,
    .upgradeNames = kUpgradeNames,
    .soilNames = kSoilNames,
    .moodNames = kMoodNames,
    .obstacleNames = kObstacleNames,
    .weatherNames = kWeatherNames,
    .weatherBlurbs = kWeatherBlurbs,
    .soilBlurbs = kSoilBlurbs,
    .moodBlurbs = kMoodBlurbs,
    .itemBlurbs = kItemBlurbs,
    .upgradeBlurbs = kUpgradeBlurbs,
    .recipeFlavorBlurbs = kRecipeFlavorBlurbs,
};

} // namespace

// The reference stays valid for the whole run and no text is copied. entityCatalog also comes here
// for a language value that is not AppLang::pl.
const EntityCatalog& englishEntityCatalog()
{
    return kCatalog;
}

} // namespace qm
