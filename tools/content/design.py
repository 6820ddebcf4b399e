"""The equipment content itself: which items exist, their sets, levels and bonuses, and the 33
jewels. Everything is computed from the tables below by fixed formulas, so the output is the
same on every run.

An item's bonuses come from its theme (what its set is about) and its slot: THEME_POOLS names,
per slot and theme, up to five properties in order of importance. A list at quality q holds the
first few of them; higher qualities and higher levels hold more, and every value grows from
white to orange.
"""

from enums import FLAT_PROPERTIES, ITEM_SET, JEWEL_TYPE, NONE_PROPERTY, PROPERTY, SLOT_NAMES

# Sets: theme, level needed, and the noun each slot's item of the set is called by; the noun
# also picks the item's picture (pictures.ITEM_PICTURES).
SET_DESIGN = {
    "SUNFORGE": ("army", 35, ["CROWN", "PLATE", "GREAVES", "SWORD", "SHIELD", "SEAL"]),
    "STARCROWN": ("economy", 55, ["CIRCLET", "ROBE", "BOOTS", "STAFF", "BANNER", "AMULET"]),
    "EMBERGUARD": ("infantry", 5, ["HELM", "CUIRASS", "GREAVES", "SWORD", "SHIELD", "RING"]),
    "FROSTWARDEN": ("defender", 8, ["HELM", "MAIL", "BOOTS", "MACE", "SHIELD", "AMULET"]),
    "STORMRIDER": ("cavalry", 10, ["HELM", "MAIL", "BOOTS", "SPEAR", "BUCKLER", "RING"]),
    "IRONROOT": ("builder", 12, ["CIRCLET", "ROBE", "BOOTS", "HAMMER", "TOME", "SEAL"]),
    "DUSKBLADE": ("debuff", 14, ["HOOD", "MAIL", "LEGGINGS", "SWORD", "BUCKLER", "TALISMAN"]),
    "THORNWALL": ("defender", 16, ["HELM", "PLATE", "GREAVES", "MACE", "SHIELD", "RING"]),
    "TIDEKEEPER": ("travel", 18, ["HOOD", "ROBE", "SANDALS", "SPEAR", "LANTERN", "AMULET"]),
    "ASHWOLF": ("cavalry", 20, ["HELM", "MAIL", "LEGGINGS", "AXE", "BUCKLER", "TALISMAN"]),
    "GOLDMANE": ("economy", 22, ["CROWN", "ROBE", "BOOTS", "STAFF", "BANNER", "RING"]),
    "RAVENMARK": ("ranged", 24, ["HOOD", "MAIL", "LEGGINGS", "BOW", "BUCKLER", "SEAL"]),
    "STONEHEART": ("infantry", 26, ["HELM", "PLATE", "GREAVES", "HAMMER", "SHIELD", "AMULET"]),
    "MOONVEIL": ("familiar", 28, ["CIRCLET", "ROBE", "LEGGINGS", "STAFF", "TOME", "TALISMAN"]),
    "BLOODOATH": ("army", 30, ["HELM", "CUIRASS", "GREAVES", "AXE", "BANNER", "SEAL"]),
    "WINDSTEP": ("travel", 32, ["HOOD", "MAIL", "BOOTS", "SPEAR", "LANTERN", "RING"]),
    "WILDWOOD": ("gatherer", 34, ["HOOD", "ROBE", "BOOTS", "AXE", "BUCKLER", "AMULET"]),
    "DUNEWALKER": ("hunt", 36, ["HOOD", "MAIL", "SANDALS", "SPEAR", "LANTERN", "TALISMAN"]),
    "SKYWATCH": ("ranged", 38, ["HELM", "MAIL", "LEGGINGS", "BOW", "BANNER", "RING"]),
    "BLACKANVIL": ("siege", 40, ["HELM", "PLATE", "GREAVES", "HAMMER", "SHIELD", "SEAL"]),
    "SERPENTFANG": ("debuff", 42, ["HOOD", "MAIL", "LEGGINGS", "SWORD", "BUCKLER", "AMULET"]),
    "DAWNBRINGER": ("healer", 44, ["CIRCLET", "ROBE", "BOOTS", "STAFF", "LANTERN", "TALISMAN"]),
    "SHADOWFEN": ("hunt", 46, ["HOOD", "MAIL", "LEGGINGS", "BOW", "TOME", "RING"]),
    "DRAGONSCALE": ("infantry", 48, ["HELM", "PLATE", "GREAVES", "SWORD", "SHIELD", "AMULET"]),
    "THUNDERHOOF": ("cavalry", 50, ["HELM", "CUIRASS", "BOOTS", "SPEAR", "SHIELD", "SEAL"]),
    "GLASSWING": ("ranged", 53, ["CIRCLET", "MAIL", "LEGGINGS", "BOW", "TOME", "TALISMAN"]),
    "HEARTHFLAME": ("builder", 56, ["CROWN", "ROBE", "BOOTS", "HAMMER", "LANTERN", "RING"]),
    "PATHFINDER": ("travel", 60, ["HOOD", "CUIRASS", "BOOTS", "BOW", "BANNER", "AMULET"]),
}

# Plain items (set NONE): theme, level, nouns, and whether they are marked donate.
TIER_DESIGN = {
    "RECRUIT": ("army", 1, ["HELM", "CUIRASS", "BOOTS", "SWORD", "BUCKLER", "RING"], False),
    "MILITIA": ("infantry", 3, ["HOOD", "MAIL", "LEGGINGS", "SPEAR", "SHIELD", "AMULET"], False),
    "WAYFARER": ("travel", 6, ["HOOD", "ROBE", "BOOTS", "STAFF", "LANTERN", "TALISMAN"], False),
    "SENTRY": ("defender", 9, ["HELM", "MAIL", "GREAVES", "MACE", "SHIELD", "SEAL"], False),
    "VETERAN": ("ranged", 15, ["HELM", "CUIRASS", "LEGGINGS", "BOW", "BUCKLER", "RING"], False),
    "CHAMPION": ("cavalry", 30, ["HELM", "PLATE", "GREAVES", "AXE", "BANNER", "SEAL"], True),
}

_P = PROPERTY
THEME_POOLS = {
    "HELMET": {
        "infantry": ["INFANTRY_DEF", "INFANTRY_MAX_HP", "ARMY_DEF", "PLAYER_EXP_BOOST", "INFANTRY_ATK"],
        "ranged": ["RANGED_DEF", "RANGED_MAX_HP", "ARMY_DEF", "PLAYER_EXP_BOOST", "RANGED_ATK"],
        "cavalry": ["CAVARLY_DEF", "CAVARLY_MAX_HP", "ARMY_DEF", "PLAYER_EXP_BOOST", "CAVARLY_ATK"],
        "siege": ["SIEGE_ENGINE_DEF", "SIEGE_ENGINE_MAX_HP", "SIEGE_ENGINE_ATK", "ARMY_DEF", "MAX_WONDER_ARMY_SIZE"],
        "army": ["ARMY_DEF", "ARMY_MAX_HP", "ARMY_ATK", "PLAYER_EXP_BOOST", "INNATE_TALENT"],
        "defender": ["WALL_DEF_BOOST", "TRAP_DEF", "WALL_MAX_HP", "TRAP_MAX_HP", "WALL_REPAIR_SPEED"],
        "debuff": ["ENEMY_ARMY_DEF_DEBUFF", "REDUCES_ENEMY_ARMY_DEF", "ARMY_DEF", "REDUCES_ENEMY_INFANTRY_DEF", "HIDDEN_TALENT"],
        "builder": ["RESEARCH_SPEED", "CONSTRUCTION_SPEED", "PLAYER_EXP_BOOST", "FORGING_SPEED", "INNATE_TALENT"],
        "economy": ["GOLD_PRODUCTION_RATE", "RESEARCH_SPEED", "TAX_BREAK", "PLAYER_EXP_BOOST", "VAULT_STORAGE"],
        "gatherer": ["RESOURCES_GATHERING_SPEED", "GEM_GATHERING_SPEED", "ARMY_CAPACITY", "MORE_GATHERERS", "PLAYER_EXP_BOOST"],
        "travel": ["TRAVEL_SPEED", "MAX_ENERGY", "ENERGY_REGENERATION", "STAMINA_LIMIT", "ARMY_DEF"],
        "hunt": ["MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT__STARTING_MP", "MAX_ENERGY", "MONSTER_HUNT_MAX_HP", "ENERGY_REGENERATION"],
        "familiar": ["FAMILIAR_SKILL_EXP_BOOST", "FAMILIAR_TRAINING_LVL_EXP_BOOST", "PLAYER_EXP_BOOST", "ANIMA_PRODUCTION", "HIDDEN_TALENT"],
        "healer": ["HEALING_SPEED", "INFIRMARY_CAPACITY", "ARMY_MAX_HP", "PLAYER_EXP_BOOST", "SHELTER_EXPANSION"],
    },
    "ARNOR": {
        "infantry": ["INFANTRY_MAX_HP", "INFANTRY_DEF", "ARMY_MAX_HP", "HEALING_SPEED", "Infantry_Ranged_Boost"],
        "ranged": ["RANGED_MAX_HP", "RANGED_DEF", "ARMY_MAX_HP", "HEALING_SPEED", "Ranged_Cavalry_Boost"],
        "cavalry": ["CAVARLY_MAX_HP", "CAVARLY_DEF", "ARMY_MAX_HP", "HEALING_SPEED", "Cavalry_Infantry_Boost"],
        "siege": ["SIEGE_ENGINE_MAX_HP", "SIEGE_ENGINE_DEF", "ARMY_MAX_HP", "REDUCED_UPKEEP", "BARRACKS_CAPACITY"],
        "army": ["ARMY_MAX_HP", "ARMY_DEF", "REDUCED_UPKEEP", "INFIRMARY_CAPACITY", "BIGGER_ARMY"],
        "defender": ["WALL_MAX_HP", "TRAP_MAX_HP", "WALL_DEF_BOOST", "TRAP_DEF", "SHELTER_EXPANSION"],
        "debuff": ["ENEMY_ARMY_MAX_HP_DEBUFF", "REDUCES_ENEMY_ARMY_NAX_HP", "ARMY_MAX_HP", "REDUCES_ENEMY_RANGED_MAX_HP", "REDUCES_ENEMY_CAVALRY_MAX_HP"],
        "builder": ["CONSTRUCTION_SPEED", "TRAP_CONSTRUCTION_SPEED", "WALL_REPAIR_SPEED", "REDUCED_UPKEEP", "SHELTER_EXPANSION"],
        "economy": ["FOOD_PRODUCTION_RATE", "REDUCED_UPKEEP", "FOOD_STORAGE", "TAX_BREAK", "MAX_DEPOSIT"],
        "gatherer": ["ARMY_CAPACITY", "RESOURCES_GATHERING_SPEED", "GATHERING_TROOPS_TRAVEL_SPEED", "MORE_GATHERERS", "ARMY_MAX_HP"],
        "travel": ["ARMY_MAX_HP", "TRAVEL_SPEED", "ENERGY_SAVER", "LEADER_ESCAPE", "SUPPLY_CAPACITY"],
        "hunt": ["MONSTER_HUNT_MAX_HP", "MONSTER_HUNT_HEALING", "MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT_IN_A_ROW", "ARMY_MAX_HP"],
        "familiar": ["FAMILIAR_TRAINING_TIME", "ANIMA_STORAGE", "FAMILIAR_TRAINING_LVL_EXP_BOOST", "MERGING_SPEED_BOOST_PACT", "ARMY_MAX_HP"],
        "healer": ["HEALING_SPEED", "INFIRMARY_CAPACITY", "ARMY_MAX_HP", "SHELTER_EXPANSION", "REDUCED_UPKEEP"],
    },
    "LEGS": {
        "infantry": ["INFANTRY_DEF", "TRAVEL_SPEED", "INFANTRY_MAX_HP", "ARMY_CAPACITY", "QUICK_SWAP"],
        "ranged": ["RANGED_DEF", "TRAVEL_SPEED", "RANGED_MAX_HP", "ARMY_CAPACITY", "QUICK_SWAP"],
        "cavalry": ["CAVARLY_DEF", "TRAVEL_SPEED", "CAVARLY_MAX_HP", "ARMY_CAPACITY", "QUICK_SWAP"],
        "siege": ["SIEGE_ENGINE_DEF", "TRAVEL_SPEED", "SIEGE_ENGINE_MAX_HP", "WONDER_TRAVEL_SPEED", "MAX_WONDER_ARMY_SIZE"],
        "army": ["TRAVEL_SPEED", "ARMY_DEF", "ARMY_CAPACITY", "ALLIED_TROOPS_TRAVEL_SPEED", "MAX_ALLIED_ARMY_SIZE"],
        "defender": ["TRAP_DEF", "WALL_DEF_BOOST", "TRAP_MAX_HP", "WALL_REPAIR_SPEED", "ALLIED_TROOPS_TRAVEL_SPEED"],
        "debuff": ["REDUCES_ENEMY_ARMY_ATK", "TRAVEL_SPEED", "REDUCES_ENEMY_CAVALRY_ATK", "REDUCES_ENEMY_RANGED_ATK", "LEADER_ESCAPE"],
        "builder": ["CONSTRUCTION_SPEED", "SUPPLY_TROOPS_TRAVEL_SPEED", "SUPPLY_CAPACITY", "TRAP_CONSTRUCTION_SPEED", "EXTRA_SUPPLIES"],
        "economy": ["SUPPLY_TROOPS_TRAVEL_SPEED", "SUPPLY_CAPACITY", "TAX_BREAK", "EXTRA_SUPPLIES", "STONE_PRODUCTION_RATE"],
        "gatherer": ["GATHERING_TROOPS_TRAVEL_SPEED", "RESOURCES_GATHERING_SPEED", "ARMY_CAPACITY", "GEM_GATHERING_SPEED", "MORE_GATHERERS"],
        "travel": ["TRAVEL_SPEED", "ENERGY_SAVER", "STAMINA_LIMIT", "WONDER_TRAVEL_SPEED", "LEADER_ESCAPE"],
        "hunt": ["MONSTER_HUNT_TRAVEL_SPEED", "ENERGY_SAVER", "MONSTER_HUNT_IN_A_ROW", "MAX_ENERGY", "STAMINA_LIMIT"],
        "familiar": ["ENERGY_REGENERATION", "FAMILIAR_TRAINING_TIME", "ALTAR_STAT_BOOST_DURATION", "MERGING_SPEED_BOOST_SKILLSTONES", "TRAVEL_SPEED"],
        "healer": ["HEALING_SPEED", "TRAVEL_SPEED", "ARMY_MAX_HP", "ALLIED_TROOPS_TRAVEL_SPEED", "INFIRMARY_CAPACITY"],
    },
    "MAIN_HAND": {
        "infantry": ["INFANTRY_ATK", "ARMY_ATK", "Infantry_Ranged_Boost", "REDUCES_ENEMY_INFANTRY_DEF", "TRAINING_SPEED"],
        "ranged": ["RANGED_ATK", "ARMY_ATK", "Ranged_Cavalry_Boost", "REDUCES_ENEMY_RANGED_DEF", "TRAINING_SPEED"],
        "cavalry": ["CAVARLY_ATK", "ARMY_ATK", "Cavalry_Infantry_Boost", "REDUCES_ENEMY_CAVALRY_DEF", "TRAINING_SPEED"],
        "siege": ["SIEGE_ENGINE_ATK", "ARMY_ATK", "CRAFTING_SPEED", "ENEMY_ARMY_DEF_DEBUFF", "WONDER_TRAVEL_SPEED"],
        "army": ["ARMY_ATK", "COALITION_ARMY_ATK", "TRAINING_SPEED", "ENEMY_ARMY_DEF_DEBUFF", "BIGGER_ARMY"],
        "defender": ["TRAP_ATK", "WALL_DEF_BOOST", "TRAP_DEF", "TRAP_CONSTRUCTION_SPEED", "ARMY_ATK"],
        "debuff": ["ENEMY_ARMY_DEF_DEBUFF", "REDUCES_ENEMY_ARMY_DEF", "REDUCES_ENEMY_INFANTRY_DEF", "REDUCES_ENEMY_RANGED_DEF", "REDUCES_ENEMY_CAVALRY_DEF"],
        "builder": ["FORGING_SPEED", "CRAFTING_SPEED", "CONSTRUCTION_SPEED", "CRAFTING_CAPACITY", "REDUCES_TRANSMUTATION_TIME"],
        "economy": ["GOLD_PRODUCTION_RATE", "ORE_PRODUCTION_RATE", "TIMBER_PRODUCTION_RATE", "GOLD_STORAGE", "TAX_BREAK"],
        "gatherer": ["RESOURCES_GATHERING_SPEED", "ARMY_ATK", "GEM_GATHERING_SPEED", "GATHERING_TROOPS_TRAVEL_SPEED", "ARMY_CAPACITY"],
        "travel": ["ARMY_ATK", "TRAVEL_SPEED", "TRAINING_SPEED", "ENERGY_SAVER", "QUICK_SWAP"],
        "hunt": ["MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT__STARTING_MP", "MONSTER_HUNT_IN_A_ROW", "ARMY_ATK", "MONSTER_HUNT_TRAVEL_SPEED"],
        "familiar": ["FAMILIAR_SKILL_EXP_BOOST", "MERGING_SPEED_BOOST_PACT", "PACT_MERGING", "ANIMA_PRODUCTION", "ARMY_ATK"],
        "healer": ["HEALING_SPEED", "ARMY_ATK", "ARMY_MAX_HP", "TRAINING_SPEED", "INFIRMARY_CAPACITY"],
    },
    "OFF_HAND": {
        "infantry": ["INFANTRY_DEF", "REDUCES_ENEMY_INFANTRY_ATK", "INFANTRY_MAX_HP", "ARMY_DEF", "REDUCES_ENEMY_INFANTRY_MAX_HP"],
        "ranged": ["RANGED_DEF", "REDUCES_ENEMY_RANGED_ATK", "RANGED_MAX_HP", "ARMY_DEF", "REDUCES_ENEMY_RANGED_MAX_HP"],
        "cavalry": ["CAVARLY_DEF", "REDUCES_ENEMY_CAVALRY_ATK", "CAVARLY_MAX_HP", "ARMY_DEF", "REDUCES_ENEMY_CAVALRY_MAX_HP"],
        "siege": ["SIEGE_ENGINE_DEF", "SIEGE_ENGINE_ATK", "ARMY_DEF", "MAX_WONDER_ARMY_SIZE", "BARRACKS_CAPACITY"],
        "army": ["ARMY_DEF", "REDUCES_ENEMY_ARMY_ATK", "MAX_ALLIED_ARMY_SIZE", "COALITION_ARMY_ATK", "BIGGER_ARMY"],
        "defender": ["WALL_DEF_BOOST", "TRAP_ATK", "TRAP_DEF", "WALL_MAX_HP", "TRAP_MAX_HP"],
        "debuff": ["REDUCES_ENEMY_ARMY_ATK", "REDUCES_ENEMY_INFANTRY_ATK", "REDUCES_ENEMY_RANGED_ATK", "REDUCES_ENEMY_CAVALRY_ATK", "ENEMY_ARMY_MAX_HP_DEBUFF"],
        "builder": ["RESEARCH_SPEED", "CONSTRUCTION_SPEED", "BARRACKS_CAPACITY", "TRAINING_SPEED", "CRAFTING_CAPACITY"],
        "economy": ["VAULT_STORAGE", "GOLD_STORAGE", "STONE_STORAGE", "TIMBER_STORAGE", "ORE_STORAGE"],
        "gatherer": ["ARMY_CAPACITY", "ARMY_DEF", "RESOURCES_GATHERING_SPEED", "MORE_GATHERERS", "GATHERING_TROOPS_TRAVEL_SPEED"],
        "travel": ["ARMY_DEF", "ALLIED_TROOPS_TRAVEL_SPEED", "SUPPLY_TROOPS_TRAVEL_SPEED", "LEADER_ESCAPE", "MAX_ALLIED_ARMY_SIZE"],
        "hunt": ["MONSTER_HUNT_MAX_HP", "MONSTER_HUNT_HEALING", "MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT__STARTING_MP", "ENERGY_SAVER"],
        "familiar": ["ALTAR_STAT_BOOST_DURATION", "ANIMA_STORAGE", "MERGING_SPEED_BOOST_SKILLSTONES", "FAMILIAR_TRAINING_TIME", "ARMY_DEF"],
        "healer": ["INFIRMARY_CAPACITY", "HEALING_SPEED", "ARMY_DEF", "SHELTER_EXPANSION", "WALL_REPAIR_SPEED"],
    },
    "ACCESSORY": {
        "infantry": ["INFANTRY_ATK", "INFANTRY_MAX_HP", "TRAINING_SPEED", "REDUCES_ENEMY_INFANTRY_MAX_HP", "REDUCED_UPKEEP"],
        "ranged": ["RANGED_ATK", "RANGED_MAX_HP", "TRAINING_SPEED", "REDUCES_ENEMY_RANGED_MAX_HP", "REDUCED_UPKEEP"],
        "cavalry": ["CAVARLY_ATK", "CAVARLY_MAX_HP", "TRAINING_SPEED", "REDUCES_ENEMY_CAVALRY_MAX_HP", "REDUCED_UPKEEP"],
        "siege": ["SIEGE_ENGINE_ATK", "SIEGE_ENGINE_MAX_HP", "CRAFTING_SPEED", "CRAFTING_CAPACITY", "LUNITE_PRODUCTION"],
        "army": ["ARMY_ATK", "ARMY_DEF", "ARMY_MAX_HP", "TRAINING_SPEED", "BARRACKS_CAPACITY"],
        "defender": ["TRAP_ATK", "TRAP_MAX_HP", "WALL_MAX_HP", "TRAP_CONSTRUCTION_SPEED", "WALL_REPAIR_SPEED"],
        "debuff": ["REDUCES_ENEMY_ARMY_NAX_HP", "ENEMY_ARMY_MAX_HP_DEBUFF", "REDUCES_ENEMY_INFANTRY_MAX_HP", "REDUCES_ENEMY_CAVALRY_MAX_HP", "REDUCES_ENEMY_RANGED_MAX_HP"],
        "builder": ["CONSTRUCTION_SPEED", "RESEARCH_SPEED", "FORGING_SPEED", "CRAFTING_SPEED", "REDUCES_TRANSMUTATION_TIME"],
        "economy": ["GOLD_PRODUCTION_RATE", "FOOD_PRODUCTION_RATE", "STONE_PRODUCTION_RATE", "TIMBER_PRODUCTION_RATE", "ORE_PRODUCTION_RATE"],
        "gatherer": ["RESOURCES_GATHERING_SPEED", "GEM_GATHERING_SPEED", "LUNITE_STORAGE", "MAX_DEPOSIT", "MORE_GATHERERS"],
        "travel": ["ENERGY_REGENERATION", "MAX_ENERGY", "STAMINA_LIMIT", "EXTRA_SUPPLIES", "SUPPLY_CAPACITY"],
        "hunt": ["MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT_HEALING", "MONSTER_HUNT__STARTING_MP", "MAX_ENERGY", "PLAYER_EXP_BOOST"],
        "familiar": ["ANIMA_PRODUCTION", "ANIMA_STORAGE", "FAMILIAR_TRAINING_LVL_EXP_BOOST", "MERGING_SPEED_BOOST_SKILLSTONES", "PACT_MERGING"],
        "healer": ["HEALING_SPEED", "INFIRMARY_CAPACITY", "SHELTER_EXPANSION", "REDUCED_UPKEEP", "HIDDEN_TALENT"],
    },
}

# Jewels: per stone, the three cuts' properties (shard, prism, heart).
JEWEL_POOLS = {
    "EMBER": [["INFANTRY_ATK", "ARMY_ATK", "Infantry_Ranged_Boost"],
              ["RANGED_ATK", "ARMY_ATK", "Ranged_Cavalry_Boost"],
              ["CAVARLY_ATK", "ARMY_ATK", "Cavalry_Infantry_Boost"]],
    "AMBER": [["RESOURCES_GATHERING_SPEED", "ARMY_CAPACITY", "MORE_GATHERERS"],
              ["GEM_GATHERING_SPEED", "VAULT_STORAGE", "MAX_DEPOSIT"],
              ["LUNITE_PRODUCTION", "LUNITE_STORAGE", "GOLD_STORAGE"]],
    "SUN": [["GOLD_PRODUCTION_RATE", "TAX_BREAK", "GOLD_STORAGE"],
            ["FOOD_PRODUCTION_RATE", "TIMBER_PRODUCTION_RATE", "FOOD_STORAGE"],
            ["STONE_PRODUCTION_RATE", "ORE_PRODUCTION_RATE", "STONE_STORAGE"]],
    "MOSS": [["INFANTRY_MAX_HP", "ARMY_MAX_HP", "HEALING_SPEED"],
             ["RANGED_MAX_HP", "ARMY_MAX_HP", "HEALING_SPEED"],
             ["CAVARLY_MAX_HP", "ARMY_MAX_HP", "INFIRMARY_CAPACITY"]],
    "TIDE": [["TRAVEL_SPEED", "ENERGY_SAVER", "MAX_ENERGY"],
             ["TRAINING_SPEED", "REDUCED_UPKEEP", "BARRACKS_CAPACITY"],
             ["SUPPLY_TROOPS_TRAVEL_SPEED", "SUPPLY_CAPACITY", "EXTRA_SUPPLIES"]],
    "FROST": [["INFANTRY_DEF", "ARMY_DEF", "WALL_DEF_BOOST"],
              ["RANGED_DEF", "ARMY_DEF", "TRAP_DEF"],
              ["CAVARLY_DEF", "ARMY_DEF", "SIEGE_ENGINE_DEF"]],
    "STORM": [["ARMY_ATK", "COALITION_ARMY_ATK", "SIEGE_ENGINE_ATK"],
              ["ARMY_DEF", "ARMY_MAX_HP", "SIEGE_ENGINE_MAX_HP"],
              ["ARMY_ATK", "ARMY_DEF", "ARMY_MAX_HP"]],
    "DUSK": [["REDUCES_ENEMY_INFANTRY_ATK", "REDUCES_ENEMY_INFANTRY_DEF", "REDUCES_ENEMY_INFANTRY_MAX_HP"],
             ["REDUCES_ENEMY_RANGED_ATK", "REDUCES_ENEMY_RANGED_DEF", "REDUCES_ENEMY_RANGED_MAX_HP"],
             ["REDUCES_ENEMY_CAVALRY_ATK", "REDUCES_ENEMY_CAVALRY_DEF", "REDUCES_ENEMY_CAVALRY_MAX_HP"]],
    "DAWN": [["PLAYER_EXP_BOOST", "INNATE_TALENT", "HIDDEN_TALENT"],
             ["FAMILIAR_TRAINING_LVL_EXP_BOOST", "FAMILIAR_SKILL_EXP_BOOST", "FAMILIAR_TRAINING_TIME"],
             ["ANIMA_PRODUCTION", "ANIMA_STORAGE", "ALTAR_STAT_BOOST_DURATION"]],
    "ASH": [["CONSTRUCTION_SPEED", "RESEARCH_SPEED", "WALL_REPAIR_SPEED"],
            ["FORGING_SPEED", "CRAFTING_SPEED", "CRAFTING_CAPACITY"],
            ["REDUCES_TRANSMUTATION_TIME", "MERGING_SPEED_BOOST_PACT", "MERGING_SPEED_BOOST_SKILLSTONES"]],
    "NIGHT": [["MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT_MAX_HP", "MONSTER_HUNT_HEALING"],
              ["ENEMY_ARMY_DEF_DEBUFF", "REDUCES_ENEMY_ARMY_DEF", "ENEMY_ARMY_MAX_HP_DEBUFF"],
              ["REDUCES_ENEMY_ARMY_ATK", "REDUCES_ENEMY_ARMY_NAX_HP", "REDUCES_ENEMY_ARMY_DEF"]],
}
CUT_NAMES = ["SHARD", "PRISM", "HEART"]
DONATE_JEWELS = {"STORM_HEART", "DUSK_HEART", "NIGHT_HEART"}

# The size of each property's bonus on a gold item of level 60, first in its list. Percent
# properties are in percentage points; flat ones are absolute amounts.
MAGNITUDE_BY_GROUP = [
    (14.0, ["INFANTRY_ATK", "RANGED_ATK", "CAVARLY_ATK", "SIEGE_ENGINE_ATK", "TRAP_ATK",
            "INFANTRY_DEF", "RANGED_DEF", "CAVARLY_DEF", "SIEGE_ENGINE_DEF", "TRAP_DEF",
            "INFANTRY_MAX_HP", "CAVARLY_MAX_HP", "RANGED_MAX_HP", "SIEGE_ENGINE_MAX_HP",
            "TRAP_MAX_HP", "WALL_DEF_BOOST"]),
    (9.0, ["ARMY_ATK", "ARMY_DEF", "ARMY_MAX_HP", "REDUCED_UPKEEP", "ENERGY_SAVER",
           "TAX_BREAK", "STAMINA_LIMIT", "PLAYER_EXP_BOOST"]),
    (12.0, ["ARMY_CAPACITY", "INFIRMARY_CAPACITY", "MONSTER_HUNT_HEALING"]),
    (5.0, ["ENEMY_ARMY_DEF_DEBUFF", "ENEMY_ARMY_MAX_HP_DEBUFF", "REDUCES_ENEMY_ARMY_DEF",
           "REDUCES_ENEMY_ARMY_NAX_HP", "REDUCES_ENEMY_ARMY_ATK", "HIDDEN_TALENT",
           "COALITION_ARMY_ATK", "Infantry_Ranged_Boost", "Ranged_Cavalry_Boost",
           "Cavalry_Infantry_Boost"]),
    (7.0, ["REDUCES_ENEMY_RANGED_DEF", "REDUCES_ENEMY_RANGED_MAX_HP", "REDUCES_ENEMY_RANGED_ATK",
           "REDUCES_ENEMY_INFANTRY_DEF", "REDUCES_ENEMY_INFANTRY_MAX_HP",
           "REDUCES_ENEMY_INFANTRY_ATK", "REDUCES_ENEMY_CAVALRY_DEF",
           "REDUCES_ENEMY_CAVALRY_MAX_HP", "REDUCES_ENEMY_CAVALRY_ATK"]),
    (15.0, ["CONSTRUCTION_SPEED", "RESEARCH_SPEED", "RESOURCES_GATHERING_SPEED",
            "TRAINING_SPEED", "TRAVEL_SPEED", "MONSTER_HUNT_TRAVEL_SPEED",
            "TRAP_CONSTRUCTION_SPEED", "MERGING_SPEED_BOOST_PACT",
            "MERGING_SPEED_BOOST_SKILLSTONES", "FORGING_SPEED", "ENERGY_REGENERATION",
            "GEM_GATHERING_SPEED", "WALL_REPAIR_SPEED", "HEALING_SPEED",
            "GATHERING_TROOPS_TRAVEL_SPEED", "SUPPLY_TROOPS_TRAVEL_SPEED",
            "REDUCES_TRANSMUTATION_TIME", "FAMILIAR_TRAINING_TIME",
            "ALLIED_TROOPS_TRAVEL_SPEED", "CRAFTING_SPEED", "WONDER_TRAVEL_SPEED",
            "MONSTER_HUNT_DMG_BOOST", "MONSTER_HUNT_MAX_HP", "FAMILIAR_TRAINING_LVL_EXP_BOOST",
            "FAMILIAR_SKILL_EXP_BOOST"]),
    (20.0, ["FOOD_PRODUCTION_RATE", "GOLD_PRODUCTION_RATE", "STONE_PRODUCTION_RATE",
            "TIMBER_PRODUCTION_RATE", "ORE_PRODUCTION_RATE", "LUNITE_PRODUCTION",
            "ANIMA_PRODUCTION"]),
    (25.0, ["VAULT_STORAGE", "GOLD_STORAGE", "FOOD_STORAGE", "STONE_STORAGE", "TIMBER_STORAGE",
            "ORE_STORAGE", "LUNITE_STORAGE"]),
    # Flat properties.
    (40, ["MAX_ENERGY"]),
    (30, ["MONSTER_HUNT__STARTING_MP"]),
    (6000, ["WALL_MAX_HP"]),
    (4, ["MONSTER_HUNT_IN_A_ROW", "INNATE_TALENT", "EXTRA_SUPPLIES"]),
    (3, ["QUICK_SWAP", "MORE_GATHERERS", "PACT_MERGING", "LEADER_ESCAPE", "CRAFTING_CAPACITY"]),
    (2500, ["BARRACKS_CAPACITY", "ANIMA_STORAGE"]),
    (3000, ["BIGGER_ARMY"]),
    (60000, ["MAX_DEPOSIT"]),
    (50000, ["SUPPLY_CAPACITY"]),
    (4000, ["SHELTER_EXPANSION"]),
    (60, ["ALTAR_STAT_BOOST_DURATION"]),
    (10000, ["MAX_ALLIED_ARMY_SIZE"]),
    (12000, ["MAX_WONDER_ARMY_SIZE"]),
]
MAGNITUDE = {_P[name]: value for value, names in MAGNITUDE_BY_GROUP for name in names}

ITEM_QUALITY_FACTORS = [0.35, 0.5, 0.65, 0.8, 1.0, 1.25]  # white .. orange
JEWEL_QUALITY_FACTORS = [0.3, 0.45, 0.6, 0.8, 1.0]  # white .. gold
ITEM_RANK_FACTORS = [1.0, 0.8, 0.65, 0.55, 0.5]
JEWEL_RANK_FACTORS = [1.0, 0.7, 0.5]
JEWEL_SCALE = 0.45  # a jewel gives a bit less than half of what an item bonus gives
DONATE_FACTOR = 1.15


def _bonus_counts(level):
    """How many bonuses an item of `level` has at each quality, white to orange."""
    if level <= 10:
        return [2, 2, 2, 3, 3, 3]
    if level <= 30:
        return [2, 2, 3, 3, 4, 4]
    return [2, 3, 3, 4, 4, 5]


JEWEL_BONUS_COUNTS = [1, 1, 2, 2, 3]


def round_flat(value):
    """Whole numbers; large amounts rounded to two significant digits so they read cleanly."""
    whole = max(1, round(value))
    if whole >= 100:
        step = 10 ** (len(str(whole)) - 2)
        whole = round(whole / step) * step
    return whole


def _grown(property_id, raw_values):
    """The values of one property along the qualities, rounded to its unit (whole for flat,
    one decimal for percent) and made to grow: never smaller than the quality below, and the
    highest strictly above the lowest."""
    flat = property_id in FLAT_PROPERTIES
    step = 1 if flat else 0.1
    values = []
    for raw in raw_values:
        value = round_flat(raw) if flat else max(0.1, round(raw, 1))
        if values and value < values[-1]:
            value = values[-1]
        values.append(value)
    if len(values) > 1 and values[-1] <= values[0]:
        values[-1] = round(values[0] + step, 1)
    return values


def bonus_lists(properties, counts, quality_factors, rank_factors, scale):
    """Bonus lists by quality: list q holds the first counts[q] properties."""
    lists = [[] for _ in counts]
    for rank, name in enumerate(properties[:max(counts)]):
        property_id = _P[name]
        assert property_id != NONE_PROPERTY, name
        qualities = [q for q, count in enumerate(counts) if count > rank]
        raw = [MAGNITUDE[property_id] * scale * rank_factors[rank] * quality_factors[q]
               for q in qualities]
        for q, value in zip(qualities, _grown(property_id, raw)):
            lists[q].append({"property": property_id, "value": value})
    return lists


def _item(slot, theme, level, noun, owner, set_id, donate):
    scale = (0.2 + 0.8 * level / 60) * (DONATE_FACTOR if donate or set_id in (1, 2) else 1.0)
    return {
        "slot": slot,
        "set": set_id,
        "level": level,
        "donate": donate,
        "noun": noun,
        "owner": owner,
        "bonuses": bonus_lists(THEME_POOLS[slot][theme], _bonus_counts(level),
                                ITEM_QUALITY_FACTORS, ITEM_RANK_FACTORS, scale),
    }


def build_items():
    """Every item by slot, in id order (ascending level; plain items before set items of the
    same level). Name ids are assigned later, in this order."""
    by_slot = {}
    for slot_index, slot in enumerate(SLOT_NAMES):
        entries = []
        for tier, (theme, level, nouns, donate) in TIER_DESIGN.items():
            entries.append(_item(slot, theme, level, nouns[slot_index], ("tier", tier), 0, donate))
        for set_name, (theme, level, nouns) in SET_DESIGN.items():
            set_id = ITEM_SET[set_name]
            entries.append(_item(slot, theme, level, nouns[slot_index], ("set", set_name), set_id,
                                 set_id in (1, 2)))
        entries.sort(key=lambda entry: (entry["level"], entry["set"]))
        by_slot[slot] = entries
    return by_slot


def build_jewels():
    """The 33 jewels in kind order."""
    jewels = []
    for kind_name, kind in sorted(JEWEL_TYPE.items(), key=lambda kv: kv[1]):
        if kind_name == "COUNT":
            continue
        stone, cut = kind_name.rsplit("_", 1)
        donate = kind_name in DONATE_JEWELS
        properties = JEWEL_POOLS[stone][CUT_NAMES.index(cut)]
        jewels.append({
            "kind": kind,
            "stone": stone,
            "cut": cut,
            "donate": donate,
            "bonuses": bonus_lists(properties, JEWEL_BONUS_COUNTS, JEWEL_QUALITY_FACTORS,
                                    JEWEL_RANK_FACTORS,
                                    JEWEL_SCALE * (DONATE_FACTOR if donate else 1.0)),
        })
    return jewels


def used_properties(items_by_slot, jewels):
    """Every property some item or jewel gives."""
    used = set()
    for entries in list(items_by_slot.values()) + [jewels]:
        for entry in entries:
            for bonuses in entry["bonuses"]:
                used.update(bonus["property"] for bonus in bonuses)
    return used
