// The equipment model on its own: scoring with its exclusions, the exchange sorts, locks and the
// equipment code, on small made-up slots without the app around them.
#include "EquipmentFixture.h"
#include "planner/model/Filter.h"
#include "planner/wardrobe/model/EquipmentCode.h"
#include "planner/wardrobe/model/ItemType.h"

#include <gtest/gtest.h>

using namespace equipment_fixture;

namespace {

// The app's start values: every level open, gold as the global quality.
constexpr int kLevel = 60;
// Jewels stop at this quality while items go up to 5, so it is also the cap that the jewel tests
// below expect.
constexpr int kGold = 4;

// Builds slots directly from made-up items. The score of an item equals its bonus as long as the
// filter weighs infantry attack with 1.
class EquipmentModelTest : public ::testing::Test {
protected:
    /// A slot of kind `kind` whose items score `scores` on infantry attack, named 0, 1, 2...
    static std::unique_ptr<ItemType> SlotScoring(std::initializer_list<float> scores,
                                                 int kind = 0) {
        auto slot = std::make_unique<ItemType>(kind);
        std::vector<std::unique_ptr<Item>> items;
        for (float score : scores) {
            // The size is read before the item is added, so each item is named after its position
            // in the list.
            items.push_back(
                MakeItem(kind, {{kInfantryAtk, score}}, static_cast<int>(items.size())));
        }
        slot->SetItems(std::move(items));
        // From here on the slot has candidates but wears nothing. The tests that need an item on
        // it choose one or apply a filter.
        slot->OnStart(kGold);
        return slot;
    }

    // Ranking reorders mItems in place, so reading the names afterwards gives the ranking itself.
    static std::vector<int> NamesInOrder(const ItemType& slot) {
        std::vector<int> names;
        for (const Item* item : slot.mItems) {
            names.push_back(item->mNameId);
        }
        return names;
    }
};

// Both orders come from comparing each position with every later one and swapping when the later
// score is strictly higher. With 1,2,2,3 the steps are b,a,c,d, then d,a,c,b, then d,c,a,b and at
// last d,c,b,a. A stable sort would give d,b,c,a, so replacing the algorithm could change which of
// several equal items is worn.
TEST_F(EquipmentModelTest, RankingIsAnExchangeSortThatNeedNotKeepEqualScoresInOrder) {
    const Filter filter = FilterOf({{kInfantryAtk, 1.0f}});
    struct Case {
        const char* name;
        std::initializer_list<float> scores;
        std::vector<int> order;
    };
    for (const Case& c : {Case{"2,5,5 gives b,c,a", {2, 5, 5}, {1, 2, 0}},
                          Case{"1,2,2,3 gives d,c,b,a", {1, 2, 2, 3}, {3, 2, 1, 0}}}) {
        auto slot = SlotScoring(c.scores);
        slot->ApplyFilter(filter, kLevel, kGold);
        EXPECT_EQ(NamesInOrder(*slot), c.order) << c.name;
        EXPECT_EQ(slot->mSelectedItem, slot->mItems[0]) << c.name;
        EXPECT_EQ(slot->mSelectedCounter, 0) << c.name;
    }
}

// The items carry infantry attack and the filter asks for training speed, so both score 0. A best
// score of 0 does not count as a choice, and the counter becomes -1 along with the null item.
TEST_F(EquipmentModelTest, ASlotWhoseItemsAllScoreZeroEndsEmpty) {
    const Filter filter = FilterOf({{kTrainingSpeed, 1.0f}});
    auto slot = SlotScoring({3, 4});
    slot->ApplyFilter(filter, kLevel, kGold);
    EXPECT_EQ(slot->mSelectedItem, nullptr);
    EXPECT_EQ(slot->mSelectedCounter, -1);
}

// An item counts as donate through set 1, set 2 or its own flag, and each of these is enough while
// donate items are hidden. The level check is strict: at player level 30 an item of level 30 still
// scores and one of level 40 does not.
TEST_F(EquipmentModelTest, ExclusionsScoreZeroWhateverTheBonuses) {
    const Filter filter = FilterOf({{kInfantryAtk, 1.0f}});
    struct Case {
        const char* name;
        int set;
        bool donateFlag;
        int level;
        int playerLevel;
        bool hideDonate;
        float score;
    };
    for (const Case& c : {
             Case{"plain item", 0, false, 1, 60, true, 10},
             Case{"donate set 1", 1, false, 1, 60, true, 0},
             Case{"donate set 2", 2, false, 1, 60, true, 0},
             Case{"marked donate", 5, true, 1, 60, true, 0},
             Case{"donate shown", 1, false, 1, 60, false, 10},
             Case{"level 40 at player level 30", 0, false, 40, 30, true, 0},
             Case{"level 30 at player level 30", 0, false, 30, 30, true, 10},
         }) {
        // The switches are part of the filter, so each case changes its own copy.
        Filter shown = filter;
        shown.mSwitches.mHideDonateItems = c.hideDonate;
        auto item = MakeItem(0, {{kInfantryAtk, 10}}, 0, c.level, c.set);
        item->mIsDonate = c.donateFlag;
        // An item takes the quality before the player's level, while ItemType::ApplyFilter() takes
        // the level first. Both are plain numbers, so swapped arguments would still compile.
        item->ApplyFilter(shown, kGold, c.playerLevel);
        EXPECT_FLOAT_EQ(item->mImportance, c.score) << c.name;
    }
}

// An army bonus is counted for each entry it serves, times that entry's weight: 5 * 0.9 = 4.5 for
// cavalry defence, and 10 * 1 + 10 * 0.9 = 19 for two kinds of attack. Trap defence is not served
// by the army bonus, and with the switch off no entry is. A bonus of -4 ends at 0, not below.
TEST_F(EquipmentModelTest, ArmyWideBonusesCountOncePerFilterEntryTheyServe) {
    struct Case {
        const char* name;
        ItemProperty bonus;
        std::vector<std::pair<int, float>> filter;
        bool army;
        float score;
    };
    for (const Case& c : {
             Case{"trap defence has no counterpart", {kArmyDef, 5}, {{kTrapDef, 1.0f}}, true, 0},
             Case{"cavalry defence", {kArmyDef, 5}, {{kCavalryDef, 0.9f}}, true, 4.5f},
             Case{"army switch off", {kArmyDef, 5}, {{kCavalryDef, 0.9f}}, false, 0},
             Case{"two attack entries",
                  {kArmyAtk, 10},
                  {{kInfantryAtk, 1.0f}, {kRangedAtk, 0.9f}},
                  true,
                  19},
             Case{"negative bonus", {kInfantryAtk, -4}, {{kInfantryAtk, 1.0f}}, true, 0},
         }) {
        Filter filter = FilterOf(c.filter);
        filter.mSwitches.mArmyProperties = c.army;
        auto jewel = MakeJewel(0, {c.bonus});
        jewel->ApplyFilter(filter, kGold);
        EXPECT_FLOAT_EQ(jewel->mImportance, c.score) << c.name;
    }
}

// The lists for qualities 3 and 4 differ, so the score shows which one was read. Quality 5 falls
// back to list 4, in scoring and in GetProperty() alike, while 3 is used as it is.
TEST_F(EquipmentModelTest, JewelsReadTheGlobalQualityCappedAtGold) {
    const Filter filter = FilterOf({{kInfantryAtk, 1.0f}});
    auto jewel = MakeJewel(0, {});
    jewel->mColoredParams[3] = {{kInfantryAtk, 3}};
    jewel->mColoredParams[4] = {{kInfantryAtk, 4}};
    jewel->ApplyFilter(filter, 5);
    EXPECT_FLOAT_EQ(jewel->mImportance, 4);
    jewel->ApplyFilter(filter, 3);
    EXPECT_FLOAT_EQ(jewel->mImportance, 3);
    EXPECT_FLOAT_EQ(jewel->GetProperty(kInfantryAtk, 5), 4);
}

TEST_F(EquipmentModelTest, ALockedSlotKeepsItsItemQualityAndSocketsThroughAutomaticChanges) {
    const Filter filter = FilterOf({{kInfantryAtk, 1.0f}});
    auto slot = SlotScoring({1, 9});
    auto jewel = MakeJewel(3, {{kInfantryAtk, 2}});
    // The order matters. The weaker item is chosen so that a ranking which ignored the lock would
    // replace it by the one scoring 9. The item has to be there before the jewel, since an
    // automatic jewel is not put on an empty slot, and the lock comes last because it would turn
    // that jewel away.
    slot->OnItemsChanged(0, EquipFrom::User);
    slot->OnQualityChanged(2, Fill::Forced);
    slot->SetJewel(jewel.get(), 1, Fill::Automatic, kGold);
    slot->OnLocked(true);
    Item* kept = slot->mSelectedItem;

    // Each of these calls would change an unlocked slot: another item, no item, quality 5 and an
    // empty socket 1.
    slot->ApplyFilter(filter, kLevel, kGold);
    slot->Clear(kGold);
    slot->OnQualityChanged(5, Fill::Automatic);
    slot->SetJewel(nullptr, 1, Fill::Automatic, kGold);
    EXPECT_EQ(slot->mSelectedItem, kept);
    EXPECT_EQ(slot->mQuality, 2);
    EXPECT_EQ(slot->mJewelSlots[1].mSelectedJewel, jewel.get());

    slot->OnQualityChanged(5, Fill::Forced);
    EXPECT_EQ(slot->mQuality, 5) << "the item page forces a quality on a locked slot";
}

// SetJewel() and Clear() are the filling side and respect the lock, while SelectJewel() and
// SelectQuality() carry the user's choice and go past it. The socket holds a plain pointer, so the
// jewels have to outlive it.
TEST_F(EquipmentModelTest, ALockedSocketIgnoresFillingButTakesTheUsersChoice) {
    auto first = MakeJewel(1, {});
    auto second = MakeJewel(2, {});
    ItemJewelSlot socket;
    socket.SetJewel(first.get(), kGold);
    socket.OnLocked(true);
    socket.SetJewel(second.get(), kGold);
    socket.Clear(kGold);
    EXPECT_EQ(socket.mSelectedJewel, first.get());
    socket.SelectJewel(second.get());
    EXPECT_EQ(socket.mSelectedJewel, second.get());
    // Out of range is not refused but cut down, so 7 becomes 4.
    socket.SelectQuality(7);
    EXPECT_EQ(socket.mQuality, 4) << "socket qualities stop at gold";
}

// Nothing has been selected on this slot yet. Fill::Automatic respects that and leaves the socket
// empty, while Fill::Forced sets the jewel and its quality all the same.
TEST_F(EquipmentModelTest, ASlotWithoutAnItemGetsNoJewelUnlessForced) {
    auto slot = SlotScoring({1});
    auto jewel = MakeJewel(3, {});
    slot->SetJewel(jewel.get(), 0, Fill::Automatic, kGold);
    EXPECT_EQ(slot->mJewelSlots[0].mSelectedJewel, nullptr);
    slot->SetJewel(jewel.get(), 0, Fill::Forced, kGold);
    EXPECT_EQ(slot->mJewelSlots[0].mSelectedJewel, jewel.get());
    EXPECT_EQ(slot->mJewelSlots[0].mQuality, 4) << "filled sockets take the global quality";
}

// Six slots of 40 items each and jewels of kinds 3, 17 and 5, as the code reader sees them.
class EquipmentCodeTest : public EquipmentModelTest {
protected:
    EquipmentCodeTest() {
        for (int kind : {3, 17, 5}) {
            mJewels.push_back(MakeJewel(kind, {}));
        }
        for (int kind = 0; kind < EquipmentCode::kSlotCount; ++kind) {
            std::vector<std::unique_ptr<Item>> items;
            // Names equal positions, so 27 hexadecimal (39) is the last id that exists and 28 (40)
            // is the first one past the items.
            for (int id = 0; id < 40; ++id) {
                items.push_back(MakeItem(kind, {}, id));
            }
            mSlots[static_cast<std::size_t>(kind)] = std::make_unique<ItemType>(kind);
            mSlots[static_cast<std::size_t>(kind)]->SetItems(std::move(items));
            mSlots[static_cast<std::size_t>(kind)]->OnStart(kGold);
        }
    }

    // The reader gets the number of items per slot to check ids against and a lookup that answers
    // null for an unknown kind. The jewels in the result are plain pointers to those owned by
    // mJewels.
    std::optional<EquipmentCode::Slots> Read(const QString& code) const {
        return EquipmentCode::Read(code, {40, 40, 40, 40, 40, 40},
                                   [this](int kind) { return JewelOf(kind); });
    }

    /// Applies `code` to the slots and writes them back.
    QString RoundTrip(const QString& code, int globalQuality = kGold) {
        const auto parsed = Read(code);
        QString written;
        for (std::size_t k = 0; k < mSlots.size(); ++k) {
            // A refused code leaves the slots as they were. In a new fixture that means empty, but
            // after an earlier call they still hold what that call applied.
            if (parsed) {
                mSlots[k]->OnItemsChangedFromCode((*parsed)[k], globalQuality);
            }
            if (k > 0) {
                written += u':';
            }
            EquipmentCode::AppendSlot(written, *mSlots[k]);
        }
        return written;
    }

    Jewel* JewelOf(int kind) const {
        for (const auto& jewel : mJewels) {
            if (jewel->mType == kind) {
                return jewel.get();
            }
        }
        return nullptr;
    }

    // Declared before mSlots and therefore destroyed after it, so the slots do not outlive the
    // jewels their sockets point to.
    std::vector<std::unique_ptr<Jewel>> mJewels;
    std::array<std::unique_ptr<ItemType>, EquipmentCode::kSlotCount> mSlots;
};

TEST_F(EquipmentCodeTest, TheExampleCodeReadsBackUnchanged) {
    const QString code = QStringLiteral("0A@4.3@4@0.17@2@1..0:FF:00@5....1:1B@3....0:FF:FF");
    EXPECT_EQ(RoundTrip(code), code);
    // The locks come from different places: the last field of a chunk locks the slot, and the
    // third field of a jewel locks its socket alone.
    EXPECT_TRUE(mSlots[2]->mLocked);
    EXPECT_TRUE(mSlots[0]->mJewelSlots[1].mIsLocked);
    EXPECT_EQ(mSlots[0]->mJewelSlots[1].mQuality, 2);
}

TEST_F(EquipmentCodeTest, AnEmptyWardrobeWritesSixEmptySlots) {
    // This text is refused, so the writer sees the slots as the fixture built them. The written
    // form is then read as a valid code in which each slot has id -1, meaning no item.
    EXPECT_EQ(RoundTrip(QString()), QStringLiteral("FF:FF:FF:FF:FF:FF"));
    const auto parsed = Read(QStringLiteral("FF:FF:FF:FF:FF:FF"));
    ASSERT_TRUE(parsed);
    for (const ItemFromCode& slot : *parsed) {
        EXPECT_EQ(slot.mId, -1);
    }
}

// The number of chunks has to be exactly six. Nothing is returned otherwise, so a caller cannot
// apply half a code.
TEST_F(EquipmentCodeTest, TextsThatAreNotSixChunksAreRefusedWhole) {
    for (const char* code : {"", "FF:FF:FF:FF:FF", "FF:FF:FF:FF:FF:FF:FF", "garbage"}) {
        EXPECT_FALSE(Read(QString::fromLatin1(code))) << code;
    }
}

TEST_F(EquipmentCodeTest, BadFieldsAreIgnoredOneByOne) {
    struct Case {
        const char* name;
        const char* chunk;
        int id;
        // -1 means that the code gave no usable quality and the global one is to be used. The same
        // holds for jewelQualities.
        int quality;
        std::array<int, 3> jewelKinds; // -1: no jewel
        std::array<int, 3> jewelQualities;
        std::array<bool, 3> jewelLocks;
        bool locked;
    };
    // What a bad field takes with it depends on the field. A bad id drops the whole chunk with its
    // quality, jewels and lock, and an unknown jewel kind drops that jewel's quality and lock. A
    // bad quality falls alone: 3@7@1 still gives a locked jewel 3. Signs are accepted in the
    // decimal fields but a minus or a 0x prefix in the id is not, a lock flag of 2 locks as 1
    // does, and pieces after the fifth are ignored.
    const Case cases[] = {
        {"quality 9 is ignored", "0a@9", 10, -1, {-1, -1, -1}, {-1, -1, -1}, {}, false},
        {"no sockets, no lock flag", "3@2", 3, 2, {-1, -1, -1}, {-1, -1, -1}, {}, false},
        {"kind 40 and its fields ignored",
         "05@1.40@2@1...1",
         5,
         1,
         {-1, -1, -1},
         {-1, -1, -1},
         {},
         true},
        {"unknown kind in socket 1, valid in socket 2",
         "05@1..9@2@1.17@3@0.0",
         5,
         1,
         {-1, -1, 17},
         {-1, -1, 3},
         {},
         false},
        {"jewel quality 7 means the global one",
         "05@1.3@7@1...0",
         5,
         1,
         {3, -1, -1},
         {-1, -1, -1},
         {true, false, false},
         false},
        {"white space and lower case",
         " 1b @ 3 .3@ 4 @0...2",
         27,
         3,
         {3, -1, -1},
         {4, -1, -1},
         {},
         true},
        {"id past the items", "28", -1, -1, {-1, -1, -1}, {-1, -1, -1}, {}, false},
        {"negative id", "FFFFFFFF@2", -1, -1, {-1, -1, -1}, {-1, -1, -1}, {}, false},
        {"prefixed id", "0x05@2", -1, -1, {-1, -1, -1}, {-1, -1, -1}, {}, false},
        {"empty id", "@2.3@4@0...1", -1, -1, {-1, -1, -1}, {-1, -1, -1}, {}, false},
        {"lock flag that is not a number",
         "05@1....yes",
         5,
         1,
         {-1, -1, -1},
         {-1, -1, -1},
         {},
         false},
        {"signed decimal fields",
         "05@+2.3@-1@+1...+1",
         5,
         2,
         {3, -1, -1},
         {-1, -1, -1},
         {true, false, false},
         true},
        {"more pieces than sockets",
         "05@1.3@4@0.3@4@0.3@4@0.1.junk",
         5,
         1,
         {3, 3, 3},
         {4, 4, 4},
         {},
         true},
    };
    for (const Case& c : cases) {
        // Five empty chunks complete the code, since a single chunk would be refused before its
        // fields were looked at.
        const QString code = QString::fromLatin1(c.chunk) + QStringLiteral(":FF:FF:FF:FF:FF");
        const auto parsed = Read(code);
        // Has to stop the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.name;
        const ItemFromCode& slot = (*parsed)[0];
        EXPECT_EQ(slot.mId, c.id) << c.name;
        EXPECT_EQ(slot.mQuality, c.quality) << c.name;
        EXPECT_EQ(slot.mIsLock, c.locked) << c.name;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(slot.mJewels[k], c.jewelKinds[k] < 0 ? nullptr : JewelOf(c.jewelKinds[k]))
                << c.name << " socket " << k;
            EXPECT_EQ(slot.mJewelsQuality[k], c.jewelQualities[k]) << c.name << " socket " << k;
            EXPECT_EQ(slot.mJewelsLocked[k], c.jewelLocks[k]) << c.name << " socket " << k;
        }
    }
}

TEST_F(EquipmentCodeTest, MissingQualitiesTakeTheGlobalQualityJewelsCappedAtGold) {
    // Item quality 9 is dropped and becomes the global 5. Jewel 3 has no quality and takes the
    // same 5, cut down to 4, and its missing lock is written as 0.
    EXPECT_EQ(RoundTrip(QStringLiteral("0a@9.3...0:FF:FF:FF:FF:FF"), 5),
              QStringLiteral("0A@5.3@4@0...0:FF:FF:FF:FF:FF"));
}

TEST_F(EquipmentCodeTest, AnIdThatNamesNoItemLeavesTheSlotEmpty) {
    std::vector<std::unique_ptr<Item>> items;
    items.push_back(MakeItem(0, {}));
    items.push_back(MakeItem(1, {})); // of another kind: not a candidate, no id
    mSlots[0] = std::make_unique<ItemType>(0);
    mSlots[0]->SetItems(std::move(items));
    mSlots[0]->OnStart(kGold);
    // The pattern is filled by hand, past the range check of Read(). The item of kind 1 is dropped
    // from a slot of kind 0, so a single item with id 0 remains and id 1 finds nothing.
    ItemFromCode pattern;
    pattern.mId = 1;
    mSlots[0]->OnItemsChangedFromCode(pattern, kGold);
    EXPECT_EQ(mSlots[0]->mSelectedItem, nullptr);
    EXPECT_EQ(mSlots[0]->mItems.size(), 1u);
}

TEST_F(EquipmentCodeTest, EveryMalformedCodeReadsWithoutHarm) {
    // Separators and fields in every odd place; the reader only has to stay lenient.
    const QString pieces[] = {":",  ".",  "@",          "FF", "0", "1b",    "-1",
                              "@@", "..", "9999999999", " ",  "z", "3@4@1", "\u00e9"};
    // Three nested loops over 14 pieces give 14 * 14 * 14 = 2744 codes. Without a colon among the
    // pieces a code has six chunks and is applied; with one it has more and is refused. The slots
    // are shared by all rounds, so codes also meet slots that earlier ones have filled.
    for (const QString& a : pieces) {
        for (const QString& b : pieces) {
            for (const QString& c : pieces) {
                const QString code = a + b + c + QStringLiteral(":") + c + b + a +
                                     QStringLiteral(":FF:") + b + QStringLiteral(":FF:") + a;
                // Six slots are written with five colons between them whatever was read, so a
                // different count would mean that input text had leaked into the output.
                EXPECT_EQ(RoundTrip(code).count(u':'), 5) << code.toStdString();
            }
        }
    }
}

} // namespace
