"""The familiars: a creature of a species in an element ("Ember Fox"), bound by a pact. The
species and the element say what a familiar is good at, which skills it has and which war skill
it brings to battle; the pact says how strong it is. Familiar i is line i of the familiar names
table (tools/texts/tables/fams.json) and id i in familiar codes, so familiars are only ever added
at the end.
"""

from enums import FAM_PROPERTY, FAM_TYPE, FLAT_PROPERTIES, NONE_PROPERTY, PROPERTY
import design

# By pact: how many familiars, bonuses and skills each has, and the size of its bonuses.
PACTS = {
    "Pact1A": {"count": 8, "bonuses": [1, 2], "skills": [1, 2], "scale": 0.25},
    "Pact1B": {"count": 8, "bonuses": [1, 2], "skills": [1, 2], "scale": 0.3},
    "Pact2A": {"count": 8, "bonuses": [2, 3], "skills": [2, 3], "scale": 0.35},
    "Pact2B": {"count": 8, "bonuses": [2, 3], "skills": [2, 3], "scale": 0.4},
    "Pact3": {"count": 6, "bonuses": [3, 3], "skills": [3, 3], "scale": 0.45},
    "Pact4": {"count": 6, "bonuses": [3, 4], "skills": [3, 4], "scale": 0.5},
    "Donate": {"count": 4, "bonuses": [4, 4], "skills": [4, 4], "scale": 0.6},
}

# The 48 familiars by id, pact after pact as PACTS counts them: (element, species).
FAMILIARS = [
    ("Moss", "Toad"), ("Ember", "Fox"), ("Frost", "Owl"), ("Moss", "Boar"), ("Storm", "Hawk"),
    ("Ember", "Lynx"), ("Frost", "Turtle"), ("Shadow", "Wolf"),
    ("Ember", "Toad"), ("Frost", "Fox"), ("Storm", "Owl"), ("Shadow", "Boar"), ("Moss", "Hawk"),
    ("Frost", "Lynx"), ("Ember", "Turtle"), ("Moss", "Wolf"),
    ("Storm", "Toad"), ("Shadow", "Fox"), ("Moss", "Owl"), ("Ember", "Boar"), ("Frost", "Hawk"),
    ("Storm", "Lynx"), ("Moss", "Turtle"), ("Ember", "Bear"),
    ("Frost", "Bear"), ("Moss", "Stag"), ("Ember", "Serpent"), ("Storm", "Wolf"),
    ("Shadow", "Hawk"), ("Moss", "Lynx"), ("Storm", "Turtle"), ("Frost", "Stag"),
    ("Storm", "Bear"), ("Shadow", "Stag"), ("Frost", "Serpent"), ("Ember", "Drake"),
    ("Shadow", "Owl"), ("Storm", "Boar"),
    ("Shadow", "Bear"), ("Storm", "Serpent"), ("Frost", "Drake"), ("Shadow", "Serpent"),
    ("Ember", "Stag"), ("Moss", "Drake"),
    ("Sun", "Drake"), ("Sun", "Stag"), ("Sun", "Wolf"), ("Sun", "Owl"),
]

# What a species is good at (two properties) and its two skills.
SPECIES = {
    "Toad": (["MONSTER_HUNT_HEALING", "FOOD_STORAGE"], ["PoisonMist", "MendWounds"]),
    "Fox": (["GOLD_PRODUCTION_RATE", "VAULT_STORAGE"], ["Camouflage", "LuckyCharm"]),
    "Owl": (["RESEARCH_SPEED", "PLAYER_EXP_BOOST"], ["NightVision", "WiseElder"]),
    "Boar": (["INFANTRY_MAX_HP", "ARMY_CAPACITY"], ["Rampage", "IronHide"]),
    "Hawk": (["RANGED_ATK", "MONSTER_HUNT_TRAVEL_SPEED"], ["KeenEyes", "SkyDive"]),
    "Lynx": (["CAVARLY_ATK", "MONSTER_HUNT_DMG_BOOST"], ["QuickReflexes", "Whirlwind"]),
    "Turtle": (["INFANTRY_DEF", "WALL_MAX_HP"], ["StoneSkin", "Bulwark"]),
    "Wolf": (["TRAVEL_SPEED", "CAVARLY_MAX_HP"], ["PackHunter", "TerrifyingHowl"]),
    "Bear": (["ARMY_MAX_HP", "INFIRMARY_CAPACITY"], ["BattleRoar", "MountainHeart"]),
    "Stag": (["CAVARLY_DEF", "STAMINA_LIMIT"], ["SwiftHooves", "Trailblazer"]),
    "Serpent": (["REDUCES_ENEMY_INFANTRY_DEF", "REDUCES_ENEMY_RANGED_MAX_HP"],
                ["VenomFang", "MirrorScales"]),
    "Drake": (["SIEGE_ENGINE_ATK", "ARMY_ATK"], ["CrushingBlow", "SavageBite"]),
}

# What an element is good at, its two skills, and its war skill with the property it raises.
ELEMENTS = {
    "Moss": (["FOOD_PRODUCTION_RATE", "HEALING_SPEED"], ["DeepRoots", "HarvestSong"],
             ("Regrowth", "ARMY_MAX_HP")),
    "Ember": (["INFANTRY_ATK", "FORGING_SPEED"], ["EmberHeart", "Wildfire"],
              ("FlameBreath", "INFANTRY_ATK")),
    "Frost": (["ARMY_DEF", "REDUCES_ENEMY_ARMY_ATK"], ["Blizzard", "IronWill"],
              ("FrostBreath", "ARMY_DEF")),
    "Storm": (["ENERGY_REGENERATION", "ENEMY_ARMY_DEF_DEBUFF"], ["StormCaller", "ChainLightning"],
              ("ThunderClap", "RANGED_ATK")),
    "Shadow": (["HIDDEN_TALENT", "ENEMY_ARMY_MAX_HP_DEBUFF"], ["SoulSiphon", "BloodFrenzy"],
               ("ShadowStep", "REDUCES_ENEMY_ARMY_DEF")),
    "Sun": (["ARMY_ATK", "GOLD_PRODUCTION_RATE"], ["GuardianSpirit", "PhoenixRebirth"],
            ("SunFlare", "ARMY_ATK")),
}

# The first pact's familiars have not learnt a war skill yet; a hawk of moss keeps watch instead,
# a war skill that gives no bonus the planner counts.
NO_WAR_SKILL = {"Pact1A"}
WAR_SKILL_WITHOUT_BONUS = {("Moss", "Hawk"): "KeenEyes"}
WAR_FACTOR = 0.6  # a war bonus is a little smaller than the familiar's first bonus


def _pact_of(familiar_id):
    first = 0
    for pact, shape in PACTS.items():
        if familiar_id < first + shape["count"]:
            return pact, familiar_id - first
        first += shape["count"]
    raise ValueError(f"familiar {familiar_id} is past the pacts' counts")


def _value(property_name, scale):
    """One bonus value in the property's unit (whole for flat ones, one decimal otherwise)."""
    property_id = PROPERTY[property_name]
    raw = design.MAGNITUDE[property_id] * scale
    if property_id in FLAT_PROPERTIES:
        return design.round_flat(raw)
    return max(0.1, round(raw, 1))


def build_familiars():
    """Every familiar in id order."""
    if sum(shape["count"] for shape in PACTS.values()) != len(FAMILIARS):
        raise ValueError("the pacts' counts do not add up to the familiars")
    familiars = []
    for familiar_id, (element, species) in enumerate(FAMILIARS):
        pact, place = _pact_of(familiar_id)
        shape = PACTS[pact]
        species_properties, species_skills = SPECIES[species]
        element_properties, element_skills, (war_skill, war_property) = ELEMENTS[element]
        # Alternate the species' and the element's, so a short list still has some of each.
        properties = []
        for name in [species_properties[0], element_properties[0], species_properties[1],
                     element_properties[1]]:
            if name not in properties:
                properties.append(name)
        bonus_count = shape["bonuses"][place % 2]
        skills = [species_skills[0], element_skills[0], species_skills[1], element_skills[1]]
        skill_count = shape["skills"][(place + 1) % 2]
        bonuses = [{"property": PROPERTY[name], "value": _value(name, shape["scale"])}
                   for name in properties[:bonus_count]]
        if pact in NO_WAR_SKILL:
            war = (FAM_PROPERTY["None"], {"property": NONE_PROPERTY, "value": 0})
        elif (element, species) in WAR_SKILL_WITHOUT_BONUS:
            war = (FAM_PROPERTY[WAR_SKILL_WITHOUT_BONUS[(element, species)]],
                   {"property": NONE_PROPERTY, "value": 0})
        else:
            war = (FAM_PROPERTY[war_skill],
                   {"property": PROPERTY[war_property],
                    "value": _value(war_property, shape["scale"] * WAR_FACTOR)})
        familiars.append({
            "id": familiar_id,
            "english": f"{element} {species}",
            "element": element,
            "species": species,
            "pact": FAM_TYPE[pact],
            "donate": pact == "Donate",
            "bonuses": bonuses,
            "skills": [FAM_PROPERTY[name] for name in skills[:skill_count]],
            "war_skill": war[0],
            "war_bonus": war[1],
        })
    return familiars
