"""The app's enumerations, read from their C++ headers so the content and the code can never
disagree about a number."""

import re
from pathlib import Path

PLANNER_DIR = Path(__file__).resolve().parent.parent.parent / "src" / "planner" / "model"


def _members(header, enum_name):
    text = (PLANNER_DIR / header).read_text(encoding="utf-8")
    body = re.search(r"enum class " + enum_name + r"\b[^{]*\{(.*?)\};", text, re.S).group(1)
    return {name: int(value) for name, value in re.findall(r"(\w+)\s*=\s*(\d+)", body)}


PROPERTY = _members("EnumItemProperty.h", "EnumItemProperty")
ITEM_TYPE = _members("EnumItemType.h", "EnumItemType")
ITEM_SET = _members("EnumItemSet.h", "EnumItemSet")
JEWEL_TYPE = _members("EnumJewelType.h", "EnumJewelType")

FLAT_PROPERTIES = {
    PROPERTY[name]
    for name in re.findall(r"case EnumItemProperty::(\w+):",
                           (PLANNER_DIR / "EnumItemProperty.h").read_text(encoding="utf-8"))
}

NONE_PROPERTY = PROPERTY["NONE"]
SLOT_NAMES = [name for name, value in sorted(ITEM_TYPE.items(), key=lambda kv: kv[1])
              if name != "COUNT"]

# How many pictures each slot kind has, as the app counts them (PictureNames.cpp).
ITEM_PICTURE_COUNTS = [int(n) for n in re.search(
    r"ItemPictureCounts = \{([^}]*)\}",
    (PLANNER_DIR.parent / "content" / "PictureNames.cpp").read_text(encoding="utf-8")).group(1).split(",")]

HERO_ABILITY = _members("EnumHeroAbilityType.h", "EnumHeroAbilityType")
HERO_ATTACK = _members("EnumHeroAttackType.h", "EnumHeroAttackType")
FAM_TYPE = _members("EnumFamType.h", "EnumFamType")
FAM_PROPERTY = _members("EnumFamProperty.h", "EnumFamProperty")
