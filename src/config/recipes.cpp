/*
 * Holds the dish table and two small rules of the kitchen: what a customer pays for a dish and how
 * many customers may wait. The table is built once on first use and shared by reference. Its
 * unlock levels and experience also feed bestUnlockedDishXp, so a change to a dish here can shift
 * the experience that quests give.
 */
#include "config/recipes.h"

namespace qm {

namespace {


} // namespace

// The needs refer to crops by id, so they must match the ids in plants(). No dish opens before the
// crops it needs: garden_stew opens at 5, and the latest of its crops, potato, at 4.
const OrderedTable<RecipeDef>& recipes()
{
    // id, emoji, unlockLevel, cookMs, needs (in the order they are taken), basePrice, xp.
    static const auto table = OrderedTable<RecipeDef>::byId({
        {"fodder", "🥣", 0, 45000, {{"grass", 3}}, 5, 8},
        {"clover_tea", "🍵", 0, 55000, {{"clover", 2}}, 6, 10},
        {"carrot_juice", "🧃", 1, 75000, {{"carrot", 3}}, 9, 12},
        {"onion_soup", "🍜", 2, 100000, {{"onion", 3}}, 10, 12},
        {"green_salad", "🥗", 3, 60000, {{"lettuce", 2}, {"onion", 1}}, 11, 14},
        {"potato_mash", "🥔", 4, 110000, {{"potato", 2}, {"onion", 1}}, 13, 16},
        {"cucumber_salad", "🥒", 5, 70000, {{"cucumber", 2}, {"onion", 1}, {"lettuce", 1}}, 16, 20},
        {"garden_stew", "🍲", 5, 150000, {{"potato", 2}, {"carrot", 2}, {"onion", 1}}, 18, 22},
        {"tomato_salsa", "🫙", 6, 90000, {{"tomato", 3}, {"onion", 1}}, 17, 24},
        {"mushroom_soup", "🥣", 7, 130000, {{"mushroom", 3}, {"onion", 1}, {"potato", 1}}, 19, 28},
        {"pepper_stirfry", "🫑", 8, 100000, {{"pepper", 2}, {"onion", 1}, {"tomato", 1}}, 22, 30},
        {"popcorn", "🍿", 9, 70000, {{"corn", 2}}, 14, 22},
        {"corn_salad", "🌽", 9, 85000, {{"corn", 2}, {"pepper", 1}, {"onion", 1}}, 22, 34},
        {"ratatouille", "🍆", 10, 180000, {{"eggplant", 1}, {"tomato", 2}, {"onion", 1}, {"pepper", 1}}, 30, 38},
        {"strawberry_jam", "🍓", 12, 160000, {{"strawberry", 4}}, 32, 44},
        {"blueberry_jam", "🫐", 14, 160000, {{"blueberry", 4}}, 36, 48},
        {"sunflower_oil", "🫗", 16, 200000, {{"sunflower", 3}}, 34, 44},
        {"grape_juice", "🍇", 18, 140000, {{"grape", 4}}, 48, 64},
        {"applesauce", "🍎", 20, 150000, {{"apple", 3}}, 42, 62},
        {"fruit_salad", "🍨", 22, 90000, {{"melon", 1}, {"blueberry", 1}, {"grape", 1}}, 48, 60},
        {"pumpkin_soup", "🎃", 26, 200000, {{"pumpkin", 1}, {"onion", 2}, {"potato", 1}}, 52, 64},
        {"peach_compote", "🍑", 29, 170000, {{"peach", 2}, {"apple", 1}}, 58, 88},
        {"banana_smoothie", "🥤", 31, 80000, {{"banana", 2}, {"blueberry", 1}, {"strawberry", 1}}, 72, 104},
        {"guacamole", "🥑", 33, 90000, {{"avocado", 2}, {"tomato", 1}, {"onion", 1}}, 78, 120},
        {"coconut_curry", "🍛", 35, 280000, {{"coconut", 1}, {"potato", 1}, {"onion", 1}, {"pepper", 1}}, 95, 144},
    });
    return table;
}

const std::vector<std::string>& recipeIds()
{
    return recipes().ids();
}

// Adding 99 before dividing by 100 rounds up but leaves whole results alone. A base price of 30
// gives 5949 / 100 = 59, and 20 gives 3999 / 100 = 39. This holds for prices of zero or more.
std::int64_t customerPayPerDish(const RecipeDef& recipe)
{
    // × 1.95 rounded up, in whole numbers so 58.5 can never come out as 58.49….
    return (recipe.basePrice * 195 + 99) / 100;
}

std::int64_t maxCustomers(std::int64_t level)
{
    // The higher gate is tested first, because level 21 would also pass the test for 10. Anything
    // below 10, even 0 or less, gets two places.
    if (level >= 21) {
        return 4;
    }
    if (level >= 10) {
        return 3;
    }
    return 2;
}

} // namespace qm
