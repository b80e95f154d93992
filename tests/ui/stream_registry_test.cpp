/*
 * Checks how a registry turns objects into stream records and back. Put picks a writer by the
 * object's type and stores a 16-bit number before the fields; Get reads the number and picks the
 * reader by it. The fixture registers two small types before each test, so the cases start from
 * the same table. Failures are looked for in the stream's status, not as exceptions.
 */
#include "ui/stream_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/memory_stream.h"

namespace curvana {
namespace {

struct Point : TObject {
  std::int16_t x = 0, y = 0;
};
struct Name : TObject {
  std::string text;
};
struct Unknown : TObject {};

// Each test has a registry of its own; the program's default one is left alone.
class StreamRegistryTest : public ::testing::Test {
 protected:
  StreamRegistryTest() {
    registry.Register<Point>(
        10000,
        [](TStream& s) {
          auto p = std::make_unique<Point>();
          // The fields are signed but travel as unsigned words; the casts keep the bits, so -2
          // goes out as 0xFFFE and comes back as -2.
          p->x = static_cast<std::int16_t>(s.ReadU16());
          p->y = static_cast<std::int16_t>(s.ReadU16());
          return p;
        },
        [](TStream& s, const TObject& o) {
          // The downcast holds only because the registry calls this writer for objects registered
          // as Point.
          const auto& p = static_cast<const Point&>(o);
          s.WriteU16(static_cast<std::uint16_t>(p.x));
          s.WriteU16(static_cast<std::uint16_t>(p.y));
        });
    registry.Register<Name>(
        10001,
        [](TStream& s) {
          auto n = std::make_unique<Name>();
          n->text = s.ReadString();
          return n;
        },
        [](TStream& s, const TObject& o) { s.WriteString(static_cast<const Name&>(o).text); });
  }
  TStreamRegistry registry;
};

TEST_F(StreamRegistryTest, ObjectRecordsAreTheTypeNumberThenTheFields) {
  TMemoryStream s;
  Point p;
  p.x = -2;
  p.y = 300;
  Name n;
  n.text = "ab";
  registry.Put(s, &p);
  registry.Put(s, nullptr);
  registry.Put(s, &n);
  // Low byte first: 10000 is 0x2710, 300 is 0x012C. A null pointer is the number 0 with no fields
  // after it.
  EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{0x10, 0x27, 0xFE, 0xFF, 0x2C, 0x01,  // Point
                                                  0x00, 0x00,                          // none
                                                  0x11, 0x27, 2, 'a', 'b'}));          // Name
  // Writing and reading share one position, so the stream is rewound before the first Get.
  s.Seek(0);
  std::unique_ptr<TObject> first = registry.Get(s);
  std::unique_ptr<TObject> none = registry.Get(s);
  std::unique_ptr<TObject> third = registry.Get(s);
  // ASSERT stops the test here on a wrong type, before the static_casts below would misuse the
  // object.
  ASSERT_NE(dynamic_cast<Point*>(first.get()), nullptr);
  EXPECT_EQ(static_cast<Point&>(*first).x, -2);
  EXPECT_EQ(static_cast<Point&>(*first).y, 300);
  EXPECT_EQ(none, nullptr);
  ASSERT_NE(dynamic_cast<Name*>(third.get()), nullptr);
  EXPECT_EQ(static_cast<Name&>(*third).text, "ab");
  EXPECT_EQ(s.Status(), stOk);
}

TEST_F(StreamRegistryTest, AnUnregisteredNumberReadsAsNothingWithGetError) {
  TMemoryStream s({0x39, 0x30, 1, 2, 3});  // 12345
  EXPECT_EQ(registry.Get(s), nullptr);
  EXPECT_EQ(s.Status(), stGetError);
  EXPECT_EQ(s.ErrorInfo(), 12345);
}

TEST_F(StreamRegistryTest, ATruncatedRecordLeavesNoObject) {
  // The number is complete, so the Point reader does run and fails midway; its half-filled object
  // must not reach the caller.
  TMemoryStream s({0x10, 0x27, 0x05});  // a Point cut inside its first field
  EXPECT_EQ(registry.Get(s), nullptr);
  EXPECT_EQ(s.Status(), stReadError);
}

TEST_F(StreamRegistryTest, AnUnregisteredTypeIsNotWritten) {
  TMemoryStream s;
  Unknown u;
  registry.Put(s, &u);
  EXPECT_EQ(s.Status(), stPutError);
  // Not even the type number may be left behind, or a later Get would take it for the start of a
  // record.
  EXPECT_EQ(s.GetSize(), 0);
}

TEST_F(StreamRegistryTest, NumbersAndTypesAreRegisteredOnce) {
  auto noRead = [](TStream&) { return std::unique_ptr<TObject>(); };
  auto noWrite = [](TStream&, const TObject&) {};
  EXPECT_TRUE(registry.Register<Point>(10000, noRead, noWrite));     // the same pair again
  EXPECT_FALSE(registry.Register<Unknown>(10000, noRead, noWrite));  // number taken
  EXPECT_FALSE(registry.Register<Point>(10002, noRead, noWrite));    // type taken
  EXPECT_FALSE(registry.Register<Unknown>(0, noRead, noWrite));      // 0 means none
  // Unknown and 10002 each took part in a refused call above; both must still be free.
  EXPECT_TRUE(registry.Register<Unknown>(10002, noRead, noWrite));
}

}  // namespace
}  // namespace curvana
