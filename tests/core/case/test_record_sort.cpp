/*
 * Checks stable sorting by a member key, deletion from a record list and the test for an existing
 * file. The larger sort tests tag the records with a value outside the key, call SortT and read
 * the tags back, so the order of equal keys and the movement of whole records both show. DeleteT
 * only shifts records, so the caller shortens the list afterwards.
 */
#include "case/case_record.h"
#include "case/record_sort.h"
#include "case/tl_point.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace ard;

TEST(RecordSort, DateKeyIsStableAndMovesWholeRecords) {
    VbList<ChrgRec> c(5);
    const Date dates[] = {43200, 43100, 43200, 43000, 43100};
    for (int i = 0; i < 5; ++i) {
        c[i].LiabDate = dates[i];
        c[i].Desc = "charge " + std::to_string(i);
        c[i].Amount = Currency::fromUnits(i);
    }
    // SortT wants a count, while ubound() is the last index, 4 here. The date 43000 stands at
    // index 3, 43100 at 1 and 4, 43200 at 0 and 2.
    SortT(c, c.ubound() + 1, &ChrgRec::LiabDate);
    const int order[] = {3, 1, 4, 0, 2}; // equal dates keep their order
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c[i].Desc.trimmed(), "charge " + std::to_string(order[i]));
        EXPECT_EQ(c[i].Amount.raw(), Currency::fromUnits(order[i]).raw());
    }
}

TEST(RecordSort, CountLimitsTheSortAndOneRecordStays) {
    VbList<DepRec> d(3);
    d[0].DueDate = 3;
    d[1].DueDate = 2;
    d[2].DueDate = 1;
    // Only the first two records take part, so the smallest date stays last.
    SortT(d, 2, &DepRec::DueDate);
    EXPECT_EQ(d[0].DueDate, 2);
    EXPECT_EQ(d[1].DueDate, 3);
    EXPECT_EQ(d[2].DueDate, 1);
    VbList<DepRec> one(1);
    one[0].DueDate = 7;
    SortT(one, 1, &DepRec::DueDate);
    EXPECT_EQ(one[0].DueDate, 7);
    EXPECT_THROW(SortT(one, 2, &DepRec::DueDate), VbError);
}

TEST(RecordSort, TextKeyInCharacterOrder) {
    TimeLine tl(5);
    // The ninth character decides within one day: '0' before 'P' before 'Z'. The two equal PMT
    // codes must stay in the order 2, 4.
    const char* codes[] = {"20180101ZZSD", "201801010BT ", "20180101PMT ", "20171231ZRT ", "20180101PMT "};
    for (int i = 0; i < 5; ++i) {
        tl[i].SortCode = codes[i];
        tl[i].Tax = Currency::fromUnits(i);
    }
    SortT(tl, tl.ubound() + 1, &TLPoint::SortCode);
    const int order[] = {3, 1, 2, 4, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tl[i].Tax.raw(), Currency::fromUnits(order[i]).raw()) << i;
    // NULs before everything, bytes above 127 after ASCII.
    TimeLine t2(3);
    // The third record's code is left unset, so it must come first as all NULs.
    t2[0].SortCode = "\xE9";
    t2[1].SortCode = "a";
    SortT(t2, 3, &TLPoint::SortCode);
    EXPECT_TRUE(t2[0].SortCode.isAllNul());
    EXPECT_EQ(t2[1].SortCode.trimmed(), "a");
}

TEST(RecordSort, DeleteMovesTheFollowingRecordsDown) {
    VbList<PmtRec> p(4);
    for (int i = 0; i < 4; ++i)
        p[i].Amount = Currency::fromUnits(i);
    // Here k = 4 - 2 = 2: records 2 and 3 move to 1 and 2. Slot 3 still exists until redimPreserve
    // cuts it off.
    DeleteT(p, 1, p.ubound() + 1 - (1 + 1)); // k = count - (i + 1)
    p.redimPreserve(3);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Amount.raw(), Currency::fromUnits(0).raw());
    EXPECT_EQ(p[1].Amount.raw(), Currency::fromUnits(2).raw());
    EXPECT_EQ(p[2].Amount.raw(), Currency::fromUnits(3).raw());
    DeleteT(p, 2, 0); // the last record: nothing moves
    EXPECT_EQ(p[2].Amount.raw(), Currency::fromUnits(3).raw());
    // Index 2 is the last, so there is no record to move down; index 3 is refused even with
    // nothing to move.
    EXPECT_THROW(DeleteT(p, 2, 1), VbError);
    EXPECT_THROW(DeleteT(p, 3, 0), VbError);
}

TEST(RecordSort, ExistTellsFilesFromFoldersAndNothing) {
    testutil::TempDir tmp;
    testutil::writeFile(tmp.file("a.int"), "x");
    EXPECT_EQ(Exist(tmp.file("a.int")), -1);
    EXPECT_EQ(Exist(tmp.file("b.int")), 0);
    EXPECT_EQ(Exist(tmp.str()), 0);
    EXPECT_EQ(Exist(""), 0);
}

TEST(RecordSort, TextKeysCompareAsUnsignedBytes) {
    // Every byte position of the key decides in turn, high bytes after low ones.
    std::mt19937 rng(1109);
    const char alphabet[] = {'\0', ' ', '0', '9', 'A', 'z', '\x7f', '\x80', '\xe9', '\xff'};
    for (int trial = 0; trial < 40; ++trial) {
        VbList<TLPoint> tl(30);
        for (long long i = 0; i < 30; ++i) {
            // The first twenty trials use only NUL and space, which gives long common beginnings;
            // later ones draw from all ten bytes.
            for (char& ch : tl[i].SortCode.c)
                ch = alphabet[rng() % (trial < 20 ? 2 : sizeof alphabet)];
            tl[i].Interest = Currency::fromRaw(i);
        }
        std::vector<std::pair<std::string, long long>> want;
        for (long long i = 0; i < 30; ++i)
            want.emplace_back(std::string(tl[i].SortCode.c.data(), 12), i);
        std::stable_sort(want.begin(), want.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
        });
        SortT(tl, 30, &TLPoint::SortCode);
        for (long long i = 0; i < 30; ++i)
            ASSERT_EQ(tl[i].Interest.raw(), want[static_cast<std::size_t>(i)].second) << trial;
    }
}
