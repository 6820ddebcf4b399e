"""The research of the academy planner: fourteen sections in the order of the academy page's
buttons, each a few trees of nodes with what they raise, their number of levels and the nodes of
other sections their first level needs. Costs, times, might and the academy levels required follow
from a section's rank and a node's depth by fixed formulas, so the later sections cost more and
take longer, from minutes in the economy to many days in the advanced wonder battles.

A node is (English name, property, levels, needs, children...); `needs` lists (name of a node of
another section, level) for the node's first level. A child's first level needs its parent at a
third of the parent's levels and its last level the parent's last. Names are lines of the research
names table (tools/texts/tables/academy.json), found by their English text.
"""

from enums import FLAT_PROPERTIES, PROPERTY

P = PROPERTY
NONE = P["NONE"]


def _n(name, prop, levels, needs=(), *children):
    return (name, P[prop] if prop != "NONE" else NONE, levels, tuple(needs), children)


# (page type, English title, colour, resource mix, extra cost, trees)
SECTIONS = [
    (3, "Economy", "#4f8f3a", ("food", "wood"), None, [
        _n("Crop Rotation", "FOOD_PRODUCTION_RATE", 10, (),
           _n("Stonecutting", "STONE_PRODUCTION_RATE", 10, (),
              _n("Deep Quarries", "STONE_STORAGE", 5)),
           _n("Lumber Camps", "TIMBER_PRODUCTION_RATE", 10, (),
              _n("Timber Sheds", "TIMBER_STORAGE", 5)),
           _n("Smelting", "ORE_PRODUCTION_RATE", 10, (),
              _n("Ore Bins", "ORE_STORAGE", 5))),
        _n("Coinage", "GOLD_PRODUCTION_RATE", 10, (),
           _n("Treasury", "GOLD_STORAGE", 5),
           _n("Masonry", "CONSTRUCTION_SPEED", 10, (),
              _n("Scholars' Hall", "RESEARCH_SPEED", 10),
              _n("Field Kitchens", "REDUCED_UPKEEP", 5))),
    ]),
    (4, "Defence", "#5b6f8f", ("stone", "wood", "ore"), None, [
        _n("Palisade", "WALL_DEF_BOOST", 8, (),
           _n("Stone Ramparts", "WALL_MAX_HP", 8, (),
              _n("Quick Repairs", "WALL_REPAIR_SPEED", 5)),
           _n("Spike Pits", "TRAP_ATK", 8, (),
              _n("Barbed Snares", "TRAP_DEF", 8),
              _n("Trap Workshop", "TRAP_CONSTRUCTION_SPEED", 5))),
        _n("Watchtowers", "NONE", 1, (),
           _n("Sentry Drills", "TRAP_MAX_HP", 8),
           _n("Shelters", "SHELTER_EXPANSION", 5),
           _n("Healers' Guild", "HEALING_SPEED", 8)),
    ]),
    (5, "Military", "#a33b32", ("food", "ore", "gold"), None, [
        _n("Infantry Drill", "INFANTRY_ATK", 10, (),
           _n("Shield Training", "INFANTRY_DEF", 10, (),
              _n("Heavy Infantry", "INFANTRY_MAX_HP", 10))),
        _n("Archery", "RANGED_ATK", 10, (),
           _n("Ranged Cover", "RANGED_DEF", 10, (),
              _n("Steady Archers", "RANGED_MAX_HP", 10))),
        _n("Horsemanship", "CAVARLY_ATK", 10, (),
           _n("Lance Guards", "CAVARLY_DEF", 10, (),
              _n("Stout Mounts", "CAVARLY_MAX_HP", 10))),
        _n("Siege Engineering", "SIEGE_ENGINE_ATK", 8, (),
           _n("Reinforced Frames", "SIEGE_ENGINE_DEF", 8),
           _n("Tier Four Troops", "NONE", 1)),
    ]),
    (6, "Monster Hunt", "#7a5a2e", ("food", "gold"), None, [
        _n("Tracking", "MONSTER_HUNT_TRAVEL_SPEED", 5, (("Horsemanship", 3),),
           _n("Hunting Parties", "MONSTER_HUNT_DMG_BOOST", 10, (),
              _n("Thick Hides", "MONSTER_HUNT_MAX_HP", 8),
              _n("Field Dressing", "MONSTER_HUNT_HEALING", 5)),
           _n("Keen Hunters", "MONSTER_HUNT__STARTING_MP", 5, (),
              _n("Relentless Hunt", "MONSTER_HUNT_IN_A_ROW", 3))),
        _n("Beast Lore", "NONE", 1, (("Infantry Drill", 5),),
           _n("Trophy Halls", "PLAYER_EXP_BOOST", 5)),
    ]),
    (7, "Upgrade Defenses", "#3f6f8a", ("stone", "ore", "gold"), None, [
        _n("Iron Gates", "WALL_DEF_BOOST", 10, (("Palisade", 8),),
           _n("Granite Walls", "WALL_MAX_HP", 10, (("Stone Ramparts", 8),)),
           _n("Masons' Crews", "WALL_REPAIR_SPEED", 5)),
        _n("Hidden Blades", "TRAP_ATK", 10, (("Spike Pits", 8),),
           _n("Iron Snares", "TRAP_DEF", 10, (("Barbed Snares", 8),)),
           _n("Hardened Traps", "TRAP_MAX_HP", 10)),
        _n("Deep Cellars", "VAULT_STORAGE", 8, (("Treasury", 5),),
           _n("Refuge Tunnels", "SHELTER_EXPANSION", 5, (("Shelters", 5),)),
           _n("Grand Infirmary", "INFIRMARY_CAPACITY", 8, (("Healers' Guild", 8),))),
    ]),
    (8, "Upgrade Military", "#8f2f4a", ("food", "ore", "gold"), None, [
        _n("Veteran Infantry", "INFANTRY_ATK", 10, (("Heavy Infantry", 10),),
           _n("Iron Discipline", "INFANTRY_DEF", 10),
           _n("Veteran Ranks", "INFANTRY_MAX_HP", 10)),
        _n("Master Archers", "RANGED_ATK", 10, (("Steady Archers", 10),),
           _n("Pavise Walls", "RANGED_DEF", 10),
           _n("Hardy Archers", "RANGED_MAX_HP", 10)),
        _n("Elite Riders", "CAVARLY_ATK", 10, (("Stout Mounts", 10),),
           _n("Plated Barding", "CAVARLY_DEF", 10),
           _n("Warhorses", "CAVARLY_MAX_HP", 10)),
        _n("Tier Five Troops", "NONE", 1, (("Tier Four Troops", 1), ("Siege Engineering", 8))),
    ]),
    (9, "Army Leadership", "#b0622a", ("food", "stone", "gold"), None, [
        _n("Marching Orders", "TRAVEL_SPEED", 10, (("Horsemanship", 5),),
           _n("Supply Trains", "ARMY_CAPACITY", 10, (),
              _n("Bigger Warbands", "BIGGER_ARMY", 5)),
           _n("Quartermasters", "TRAINING_SPEED", 10, (("Infantry Drill", 8),),
              _n("Barracks Expansion", "BARRACKS_CAPACITY", 8))),
        _n("Banner Guard", "ARMY_ATK", 10, (("Veteran Infantry", 5),),
           _n("Shieldbearers", "ARMY_DEF", 10),
           _n("Field Medicine", "ARMY_MAX_HP", 10)),
    ]),
    (10, "Military Command", "#6e3a8f", ("ore", "gold"), None, [
        _n("War Council", "ARMY_ATK", 10, (("Banner Guard", 10),),
           _n("Crushing Blows", "REDUCES_ENEMY_ARMY_DEF", 8),
           _n("Terror Tactics", "REDUCES_ENEMY_ARMY_ATK", 8),
           _n("Attrition", "REDUCES_ENEMY_ARMY_NAX_HP", 8)),
        _n("Allied Hosts", "MAX_ALLIED_ARMY_SIZE", 5, (("Supply Trains", 8),),
           _n("Rally Points", "ALLIED_TROOPS_TRAVEL_SPEED", 8),
           _n("Coalition Banners", "COALITION_ARMY_ATK", 8)),
        _n("Escape Routes", "LEADER_ESCAPE", 3, (("Marching Orders", 10),),
           _n("Extra Rations", "EXTRA_SUPPLIES", 5)),
    ]),
    (11, "Familiar Lore", "#2f8f7a", ("food", "gold"), "anima", [
        _n("Familiar Pens", "FAMILIAR_TRAINING_LVL_EXP_BOOST", 10, (("Scholars' Hall", 3),),
           _n("Skill Tutors", "FAMILIAR_SKILL_EXP_BOOST", 10),
           _n("Swift Training", "FAMILIAR_TRAINING_TIME", 8)),
        _n("Pact Rites", "MERGING_SPEED_BOOST_PACT", 8, (),
           _n("Stone Grinders", "MERGING_SPEED_BOOST_SKILLSTONES", 8),
           _n("Pact Bonds", "PACT_MERGING", 3)),
        _n("Anima Springs", "ANIMA_PRODUCTION", 10, (("Crop Rotation", 5),),
           _n("Anima Vessels", "ANIMA_STORAGE", 8)),
    ]),
    (12, "Familiar Battles", "#2a7f9f", ("ore", "gold"), "anima", [
        _n("Battle Bond", "REDUCES_ENEMY_INFANTRY_ATK", 8, (("Familiar Pens", 5),),
           _n("Savage Bites", "REDUCES_ENEMY_INFANTRY_DEF", 8),
           _n("Rending Claws", "REDUCES_ENEMY_INFANTRY_MAX_HP", 8)),
        _n("Sky Hunters", "REDUCES_ENEMY_RANGED_ATK", 8, (("Pact Rites", 5),),
           _n("Dive Strikes", "REDUCES_ENEMY_RANGED_DEF", 8),
           _n("Talon Wounds", "REDUCES_ENEMY_RANGED_MAX_HP", 8)),
        _n("Stampede", "REDUCES_ENEMY_CAVALRY_ATK", 8, (("Skill Tutors", 5),),
           _n("Trample", "REDUCES_ENEMY_CAVALRY_DEF", 8),
           _n("Gore", "REDUCES_ENEMY_CAVALRY_MAX_HP", 8)),
    ]),
    (13, "Sigils", "#8a6f2a", ("stone", "gold"), "tome", [
        _n("Sigil Lore", "NONE", 1, (("Anima Springs", 5),),
           _n("Rune of War", "Infantry_Ranged_Boost", 8),
           _n("Rune of the Hunt", "Ranged_Cavalry_Boost", 8),
           _n("Rune of the Charge", "Cavalry_Infantry_Boost", 8)),
        _n("Altar Rites", "ALTAR_STAT_BOOST_DURATION", 5, (("Pact Rites", 3),),
           _n("Transmutation", "REDUCES_TRANSMUTATION_TIME", 8),
           _n("Endless Stamina", "STAMINA_LIMIT", 5),
           _n("Lunite Wells", "LUNITE_PRODUCTION", 8)),
    ]),
    (14, "Wonder Battles", "#9f7a1f", ("food", "ore", "gold"), "tome", [
        _n("Wonder Roads", "WONDER_TRAVEL_SPEED", 8, (("Marching Orders", 8),),
           _n("Wonder Garrison", "MAX_WONDER_ARMY_SIZE", 5),
           _n("Siege Towers", "SIEGE_ENGINE_ATK", 10, (("Reinforced Frames", 8),))),
        _n("Storm the Gates", "INFANTRY_ATK", 10, (("War Council", 5),),
           _n("Hold the Breach", "INFANTRY_DEF", 10),
           _n("Arrow Storm", "RANGED_ATK", 10),
           _n("Thunder Charge", "CAVARLY_ATK", 10),
           _n("Wonder Rally", "ENEMY_ARMY_DEF_DEBUFF", 8)),
    ]),
    (27, "Gear", "#5f5f6f", ("wood", "ore"), "technolabe", [
        _n("Forgecraft", "FORGING_SPEED", 10, (("Masonry", 5),),
           _n("Artisan Benches", "CRAFTING_SPEED", 10, (),
              _n("Bigger Workshops", "CRAFTING_CAPACITY", 5)),
           _n("Lunite Vaults", "LUNITE_STORAGE", 8)),
        _n("Tinkering", "NONE", 1, (("Smelting", 5),),
           _n("Gemcutting", "GEM_GATHERING_SPEED", 8),
           _n("Energy Cells", "MAX_ENERGY", 5, (),
              _n("Energy Saving", "ENERGY_SAVER", 8)),
           _n("Quick Swaps", "QUICK_SWAP", 3)),
    ]),
    (29, "Advanced Wonder Battles", "#b0302a", ("ore", "gold"), "technolabe", [
        _n("Wonder Lords", "MAX_WONDER_ARMY_SIZE", 5, (("Wonder Garrison", 5),),
           _n("Breaker Rams", "ENEMY_ARMY_MAX_HP_DEBUFF", 8),
           _n("Iron Tide", "ARMY_DEF", 10, (("Hold the Breach", 10),)),
           _n("Last Bastion", "ARMY_MAX_HP", 10)),
        _n("Grand Assault", "ARMY_ATK", 10, (("Storm the Gates", 10),),
           _n("Crushing Siege", "SIEGE_ENGINE_DEF", 10),
           _n("Deep Reserves", "INFIRMARY_CAPACITY", 8),
           _n("Wonder Supply", "SUPPLY_CAPACITY", 8)),
    ]),
]

# The bonus at a node's top level, by property; a section deeper in the academy adds more.
TOP_VALUE = {
    "flat": {"WALL_MAX_HP": 30000, "SHELTER_EXPANSION": 20000, "BIGGER_ARMY": 2000,
             "BARRACKS_CAPACITY": 6000, "MAX_ALLIED_ARMY_SIZE": 50000, "LEADER_ESCAPE": 3,
             "EXTRA_SUPPLIES": 5, "PACT_MERGING": 3, "ANIMA_STORAGE": 40000,
             "ALTAR_STAT_BOOST_DURATION": 30, "MONSTER_HUNT__STARTING_MP": 5,
             "MONSTER_HUNT_IN_A_ROW": 3, "MAX_WONDER_ARMY_SIZE": 100000, "CRAFTING_CAPACITY": 5,
             "MAX_ENERGY": 50, "QUICK_SWAP": 3, "SUPPLY_CAPACITY": 80000},
}
KIND_TOP = [
    (("INFANTRY", "RANGED", "CAVARLY", "SIEGE", "TRAP_ATK", "TRAP_DEF", "TRAP_MAX_HP"), 10),
    (("ARMY_ATK", "ARMY_DEF", "ARMY_MAX_HP", "COALITION"), 8),
    (("REDUCES_", "DEBUFF", "_Boost"), 5),
    (("PRODUCTION", "STORAGE", "GATHERING"), 20),
]
NAME_OF_NUMBER = {number: name for name, number in PROPERTY.items()}
RESOURCES = ["food", "stone", "wood", "ore", "gold"]
SECTION_GROWTH = 1.45  # cost from one section to the next
SECTION_TIME_GROWTH = 1.5  # time from one section to the next
LEVEL_GROWTH = 1.42  # cost from one level to the next
TIME_GROWTH = 1.5  # time from one level to the next
MAX_ACADEMY_LEVEL = 25


def top_value(prop, rank):
    name = NAME_OF_NUMBER[prop]
    if prop in FLAT_PROPERTIES:
        return TOP_VALUE["flat"][name]
    top = 12
    for parts, value in KIND_TOP:
        if any(part in name for part in parts):
            top = value
            break
    return top * (1 + rank / 13)


def level_values(prop, levels, rank):
    """The whole value at each level, rising to the top value; NONE gives no value."""
    if prop == NONE:
        return [0] * levels
    top = top_value(prop, rank)
    flat = prop in FLAT_PROPERTIES
    values = []
    for k in range(1, levels + 1):
        raw = top * k / levels
        value = (round(raw / 50) * 50 if top >= 1000 else round(raw)) if flat else round(raw, 1)
        if values and value <= values[-1]:
            value = values[-1] + (1 if flat else 0.1)
        values.append(int(value) if flat else round(value, 1))
    return values


def _nice(amount):
    """An amount rounded to two significant figures, as costs are shown."""
    if amount < 100:
        return int(round(amount))
    digits = len(str(int(amount))) - 2
    return int(round(amount / 10 ** digits) * 10 ** digits)


def level_costs(rank, depth, k, levels, mix, extra):
    """The costs of level k (1-based) of a node `depth` deep in the section of `rank`."""
    scale = SECTION_GROWTH ** rank * (1 + 0.35 * depth)
    growth = LEVEL_GROWTH ** (k - 1)
    base = 900 * scale * growth
    costs = {name: 0 for name in RESOURCES}
    for position, resource in enumerate(mix):
        costs[resource] = _nice(base * (1.0 - 0.2 * position))
    costs["anima"] = _nice(base * 0.02) if extra == "anima" else 0
    costs["tomes"] = max(1, round(0.4 * (rank - 8) * growth)) if extra == "tome" else 0
    costs["technolabes"] = max(1, round(0.3 * (rank - 10) * growth)) if extra == "technolabe" else 0
    costs["might"] = _nice(12 * (rank + 1) * (1 + depth) * k)
    costs["time"] = int(round(75 * SECTION_TIME_GROWTH ** rank * (1 + 0.25 * depth) *
                              TIME_GROWTH ** (k - 1)))
    costs["academy"] = min(MAX_ACADEMY_LEVEL, 1 + int(1.6 * rank) + depth + (k - 1) // 4)
    return costs


def build_research():
    """The sections in button order: each a dict with its page, title, colour and top node ids,
    and every node (ids counted across the sections in order, each section's nodes in pre-order)
    with its levels (value, costs and prerequisites by node id)."""
    nodes = []
    ids = {}
    sections = []
    pending = []  # (node, needs by name) resolved once every node has an id

    for rank, (page, title, colour, mix, extra, trees) in enumerate(SECTIONS):
        section = {"page": page, "title_en": title, "colour": colour, "top": []}

        def add(tree, parent, depth):
            name, prop, levels, needs, children = tree
            if name in ids:
                raise SystemExit(f"academy.py: two nodes are named {name!r}")
            node = {"id": len(nodes), "name_en": name, "property": prop, "children": [],
                    "section": len(sections), "levels": []}
            ids[name] = node["id"]
            nodes.append(node)
            values = level_values(prop, levels, rank)
            for k in range(1, levels + 1):
                level = level_costs(rank, depth, k, levels, mix, extra)
                level["value"] = values[k - 1]
                level["needs"] = []
                node["levels"].append(level)
            if parent is not None:
                parent_levels = len(parent["levels"])
                node["levels"][0]["needs"].append((parent["id"], max(1, parent_levels // 3)))
                if levels >= 3:
                    node["levels"][-1]["needs"].append((parent["id"], parent_levels))
            pending.append((node, needs))
            for child in children:
                node["children"].append(add(child, node, depth + 1))
            return node["id"]

        for tree in trees:
            section["top"].append(add(tree, None, 0))
        sections.append(section)

    for node, needs in pending:
        for other, level in needs:
            if other not in ids:
                raise SystemExit(f"academy.py: {node['name_en']!r} needs {other!r}, no such node")
            needed = nodes[ids[other]]
            if needed["section"] == node["section"]:
                raise SystemExit(f"academy.py: {node['name_en']!r} needs {other!r} of its own page")
            node["levels"][0]["needs"].append((needed["id"], level))
    return sections, nodes
