#include <gmock/gmock.h>

#include "engine/data/bundle.hpp"
#include "engine/data/crypto.hpp"
#include "engine/data/proto.hpp"
#include "engine/io/files.hpp"
#include "engine/text/text.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

auto ThrowsNaming(const char* name) { return testing::ThrowsMessage<Error>(testing::HasSubstr(name)); }

struct Part {
    int id = 0;
    std::string name;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "name", name);
    }
};

struct Gun {
    int id = 0;
    float speed = 0;
    bool rare = false;
    std::vector<int> holes;
    std::vector<Shared<Part>> parts;
    OrderedMap<int, std::string> names;
    int level = 1;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "speed", speed);
        field(3, "rare", rare);
        field(4, "holes", holes);
        field(5, "parts", parts);
        field(6, "names", names);
        field(7, "level", level);
    }
};

/// A gun's id and holes, widened to 64 bits.
struct WideGun {
    int64_t id = 0;
    std::vector<int64_t> holes;

    void Describe(auto& field) {
        field(1, "id", id);
        field(4, "holes", holes);
    }
};

/// What `protoc --encode` writes for a gun without a level, and then for a field that guns do not have.
const std::string kGun = *FromHex("08feffffffffffffffff01153333b33e1801220301ac022a0708071203e69eaa2a0032050805120162");
const std::string kUnknownField = *FromHex("4a0178");

TEST(Proto, ReadsAndWritesWhatProtocDoes) {
    const Gun gun = proto::Decode<Gun>(kGun + kUnknownField, "gun");
    EXPECT_THAT(gun,
                testing::FieldsAre(-2, 0.35f, true, testing::ElementsAre(1, 300), testing::SizeIs(2), testing::_, 1));
    EXPECT_EQ(gun.parts[0]->name, "枪");
    EXPECT_EQ(gun.names.At(5), "b");
    // Lists are written unpacked, and the level is no longer absent.
    EXPECT_EQ(ToHex(proto::Encode(gun)), Replace(ToHex(kGun), "220301ac02", "200120ac02") + "3801");
    EXPECT_EQ(proto::Decode<Gun>(proto::Encode(Gun{.level = 0}), "gun").level, 0);
}

// A 32-bit field and a 64-bit one write the same varint, so a field widened to 64 bits reads what was written before.
TEST(Proto, A64BitFieldReadsWhatA32BitOneWroteAndHoldsTimesPast2038) {
    EXPECT_THAT(proto::Decode<WideGun>(kGun, "gun"), testing::FieldsAre(-2, testing::ElementsAre(1, 300)));
    const WideGun in2100{.id = 4102444800, .holes = {-4102444800, 1}};
    const std::string bytes = proto::Encode(in2100);
    EXPECT_EQ(ToHex(bytes), "0880ae99a40f2080d2e6dbf0ffffffff012001");
    EXPECT_THAT(proto::Decode<WideGun>(bytes, "gun"), testing::FieldsAre(in2100.id, in2100.holes));
}

TEST(Proto, DamagedBytesAndARepeatedKeyAreErrorsThatNameTheSource) {
    // A number that outgrows a 32-bit field is refused rather than cut to its low half.
    const std::string tooLarge = proto::Encode(WideGun{.id = int64_t{1} << 31});
    for (const std::string& bytes :
         {kGun.substr(0, 5), kGun + kGun, *FromHex("2affffffff07"), *FromHex("0f"), tooLarge}) {
        EXPECT_THAT([&] { proto::Decode<Gun>(bytes, "guns.pb"); }, ThrowsNaming("guns.pb")) << ToHex(bytes);
    }
}

TEST(Cipher, MatchesOpenssl) {
    for (const auto& [plain, cipher] : {std::pair{"", "5829bc6376610989"},
                                        {"eight by", "0cd8fc8b148a142ceb68c92574d54231"},
                                        {"Nightreap falls", "5d603223f1e8f45bceac5fb326320710"}}) {
        EXPECT_EQ(ToHex(DesEncrypt(plain, "12345678", "abcdefgh")), cipher);
        EXPECT_EQ(DesDecrypt(*FromHex(cipher), "12345678", "abcdefgh"), plain);
    }
    for (const char* bad : {"", "5829bc", "0cd8fc8b148a142c"}) {
        EXPECT_THROW(DesDecrypt(*FromHex(bad), "12345678", "abcdefgh"), Error) << bad;
    }
    EXPECT_EQ(Md5Hex("Nightreap"), "1d78eafebd76b41f4092b01938007e59");
}

TEST(Bundle, IsReadFromAnOffsetAndRefusedWhenCutShort) {
    const Bundle::Assets assets{{"empty", ""}, {"table", std::string("a\0\xff", 3)}};
    const std::string bytes = Bundle::Write(assets), path = support::TestFolder() + "/art.ab";
    WriteFile(path, "lead" + bytes);
    EXPECT_EQ(Bundle::Open(path, 4).assets(), assets);

    EXPECT_THAT([&] { Bundle::Open(path, 1000); }, ThrowsNaming("art.ab"));
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THAT([&] { Bundle::Parse(bytes.substr(0, size), "art.ab"); }, ThrowsNaming("art.ab")) << size;
    }
}

}  // namespace
}  // namespace engine
