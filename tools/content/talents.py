"""The two talent trees of the talent planner: their shape, what each talent raises, its levels and
values, and the parent level that unlocks it.

A tree is written as nested tuples (English name, property, levels, parent level, children); the
content lists the talents in pre-order, which is the order of each talent's children and so of the
talent code. Names are lines of the talent names table (tools/texts/tables/talents.json), found by
their English text, so a talent and its translations cannot drift apart.

Both trees hold more levels than the 278 points of level 60: a player has to choose.
"""

from enums import FLAT_PROPERTIES, PROPERTY

P = PROPERTY


def _t(name, prop, levels, parent_level, *children):
    return (name, P[prop], levels, parent_level, children)


WAR = _t(
    "Battle Hardened", "ARMY_MAX_HP", 10, 0,
    _t("Shield Line", "INFANTRY_DEF", 8, 2,
       _t("Pike Wall", "INFANTRY_ATK", 10, 3,
          _t("Vanguard", "INFANTRY_MAX_HP", 8, 5),
          _t("Hold the Line", "REDUCES_ENEMY_INFANTRY_ATK", 5, 8)),
       _t("Drill Yard", "TRAINING_SPEED", 10, 4,
          _t("Barracks Master", "BARRACKS_CAPACITY", 5, 5))),
    _t("Keen Eye", "RANGED_ATK", 8, 2,
       _t("Volley Drill", "RANGED_DEF", 10, 3,
          _t("Archer's Resolve", "RANGED_MAX_HP", 8, 5),
          _t("Piercing Arrows", "REDUCES_ENEMY_RANGED_DEF", 5, 8)),
       _t("Siegecraft", "SIEGE_ENGINE_ATK", 8, 4,
          _t("Siege Plating", "SIEGE_ENGINE_DEF", 5, 4),
          _t("Trap Masters", "TRAP_ATK", 5, 4))),
    _t("Saddle Drill", "CAVARLY_ATK", 8, 2,
       _t("Barding", "CAVARLY_DEF", 10, 3,
          _t("Steel Hooves", "CAVARLY_MAX_HP", 8, 5),
          _t("Flanking Charge", "REDUCES_ENEMY_CAVALRY_DEF", 5, 8)),
       _t("Forced March", "TRAVEL_SPEED", 5, 4,
          _t("War Camp", "ARMY_CAPACITY", 8, 3))),
    _t("War Banner", "ARMY_ATK", 10, 5,
       _t("Rally Cry", "ARMY_DEF", 8, 5,
          _t("Field Surgeons", "HEALING_SPEED", 5, 4),
          _t("Infirmary Wards", "INFIRMARY_CAPACITY", 5, 4)),
       _t("Wall Wardens", "WALL_DEF_BOOST", 5, 3),
       _t("Hunter's Mark", "MONSTER_HUNT_DMG_BOOST", 8, 3,
          _t("Beast Slayer", "MONSTER_HUNT_MAX_HP", 5, 4))),
)

STEWARDSHIP = _t(
    "Steady Hands", "CONSTRUCTION_SPEED", 10, 0,
    _t("Bountiful Fields", "FOOD_PRODUCTION_RATE", 10, 2,
       _t("Quarry Lore", "STONE_PRODUCTION_RATE", 8, 4,
          _t("Deep Veins", "ORE_PRODUCTION_RATE", 8, 4),
          _t("Stone Vaults", "STONE_STORAGE", 5, 4)),
       _t("Woodcraft", "TIMBER_PRODUCTION_RATE", 8, 4,
          _t("Timber Yards", "TIMBER_STORAGE", 5, 4)),
       _t("Granaries", "FOOD_STORAGE", 5, 6)),
    _t("Tax Reform", "GOLD_PRODUCTION_RATE", 10, 2,
       _t("Coin Vaults", "GOLD_STORAGE", 5, 4,
          _t("Hidden Reserves", "VAULT_STORAGE", 5, 5)),
       _t("Tax Break", "TAX_BREAK", 5, 6,
          _t("Merchant Guild", "SUPPLY_CAPACITY", 5, 3)),
       _t("Lunite Presses", "LUNITE_PRODUCTION", 5, 8)),
    _t("Gatherer's Pace", "RESOURCES_GATHERING_SPEED", 10, 3,
       _t("Swift Carts", "GATHERING_TROOPS_TRAVEL_SPEED", 8, 4,
          _t("Gem Prospecting", "GEM_GATHERING_SPEED", 5, 4),
          _t("More Hands", "MORE_GATHERERS", 3, 8)),
       _t("Supply Lines", "SUPPLY_TROOPS_TRAVEL_SPEED", 5, 5)),
    _t("Scholar's Lamp", "RESEARCH_SPEED", 10, 5,
       _t("Forge Masters", "FORGING_SPEED", 8, 4,
          _t("Craft Benches", "CRAFTING_SPEED", 5, 4),
          _t("Anima Wells", "ANIMA_PRODUCTION", 5, 4)),
       _t("Field Journal", "PLAYER_EXP_BOOST", 5, 3,
          _t("Familiar Lore", "FAMILIAR_TRAINING_LVL_EXP_BOOST", 5, 3),
          _t("Second Wind", "ENERGY_REGENERATION", 5, 3))),
    _t("Master Masons", "WALL_MAX_HP", 8, 4),
)

TREES = [WAR, STEWARDSHIP]

# The value a talent reaches at its top level, by property; percentage points unless flat.
TOP_VALUE = {
    "ARMY_MAX_HP": 10, "INFANTRY_DEF": 12, "INFANTRY_ATK": 15, "INFANTRY_MAX_HP": 12,
    "REDUCES_ENEMY_INFANTRY_ATK": 5, "TRAINING_SPEED": 20, "BARRACKS_CAPACITY": 4000,
    "RANGED_ATK": 12, "RANGED_DEF": 15, "RANGED_MAX_HP": 12, "REDUCES_ENEMY_RANGED_DEF": 5,
    "SIEGE_ENGINE_ATK": 12, "SIEGE_ENGINE_DEF": 8, "TRAP_ATK": 8, "CAVARLY_ATK": 12,
    "CAVARLY_DEF": 15, "CAVARLY_MAX_HP": 12, "REDUCES_ENEMY_CAVALRY_DEF": 5, "TRAVEL_SPEED": 10,
    "ARMY_CAPACITY": 8, "ARMY_ATK": 10, "ARMY_DEF": 8, "HEALING_SPEED": 15,
    "INFIRMARY_CAPACITY": 10, "WALL_DEF_BOOST": 10, "MONSTER_HUNT_DMG_BOOST": 12,
    "MONSTER_HUNT_MAX_HP": 10, "CONSTRUCTION_SPEED": 15, "FOOD_PRODUCTION_RATE": 25,
    "STONE_PRODUCTION_RATE": 20, "ORE_PRODUCTION_RATE": 20, "STONE_STORAGE": 15,
    "TIMBER_PRODUCTION_RATE": 20, "TIMBER_STORAGE": 15, "FOOD_STORAGE": 15,
    "GOLD_PRODUCTION_RATE": 25, "GOLD_STORAGE": 15, "VAULT_STORAGE": 20, "TAX_BREAK": 10,
    "SUPPLY_CAPACITY": 50000, "LUNITE_PRODUCTION": 10, "RESOURCES_GATHERING_SPEED": 20,
    "GATHERING_TROOPS_TRAVEL_SPEED": 16, "GEM_GATHERING_SPEED": 10, "MORE_GATHERERS": 3,
    "SUPPLY_TROOPS_TRAVEL_SPEED": 15, "RESEARCH_SPEED": 15, "FORGING_SPEED": 12,
    "CRAFTING_SPEED": 10, "ANIMA_PRODUCTION": 10, "PLAYER_EXP_BOOST": 10,
    "FAMILIAR_TRAINING_LVL_EXP_BOOST": 10, "ENERGY_REGENERATION": 10, "WALL_MAX_HP": 20000,
}
NAME_OF_NUMBER = {number: name for name, number in PROPERTY.items()}


def level_values(prop, levels):
    """The whole value at each level: a gentle curve up to the property's top value, one decimal
    for percentages and whole numbers (fifties from 1000 on) for flat properties, rising at every
    level."""
    top = TOP_VALUE[NAME_OF_NUMBER[prop]]
    flat = prop in FLAT_PROPERTIES
    step = 1 if flat else 0.1
    values = []
    for k in range(1, levels + 1):
        raw = top * (k / levels) ** 1.15
        # Large amounts in round fifties, as the game shows them.
        value = (round(raw / 50) * 50 if top >= 1000 else round(raw)) if flat else round(raw, 1)
        if values and value <= values[-1]:
            value = round(values[-1] + step, 1)
        values.append(int(value) if flat else value)
    return values


def build_talents():
    """The talents in content order, each a dict with its id, English name, property, parent id,
    parent level and values."""
    talents = []

    def add(node, parent):
        name, prop, levels, parent_level, children = node
        talent = {"id": len(talents), "name_en": name, "property": prop, "parent": parent,
                  "parent_level": parent_level if parent >= 0 else 0,
                  "values": level_values(prop, levels)}
        talents.append(talent)
        for child in children:
            add(child, talent["id"])

    for tree in TREES:
        add(tree, -1)
    return talents
