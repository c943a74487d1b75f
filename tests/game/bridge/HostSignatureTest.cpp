/*
 * Pins down how a method descriptor is parsed into argument and result kinds, and how the
 * in-process channel finds and guards its handlers. The parser accepts a small set of descriptors
 * and refuses the rest; the channel looks handlers up by class, name and exact descriptor.
 */
#include "bridge/HostSignature.h"

#include <gtest/gtest.h>

#include "bridge/RegistryHostChannel.h"

namespace {

using Kind = HostSignature::Kind;

TEST(HostSignatureTest, ParsesTheDescriptorsTheBridgeUses) {
    struct Case {
        const char* descriptor;
        std::vector<Kind> args;
        Kind result;
    };
    for (const Case& c : std::vector<Case>{
             {"()V", {}, Kind::VOID},
             {"()Z", {}, Kind::BOOL},
             {"(I)V", {Kind::INT}, Kind::VOID},
             {"()Ljava/lang/String;", {}, Kind::STRING},
             {"(Ljava/lang/String;I)V", {Kind::STRING, Kind::INT}, Kind::VOID},
             {"(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
              {Kind::STRING, Kind::STRING},
              Kind::STRING},
             {"(ZI)I", {Kind::BOOL, Kind::INT}, Kind::INT},
         }) {
        auto sig = HostSignature::parse(c.descriptor);
        // Must stop here on failure, since the checks below dereference the result.
        ASSERT_TRUE(sig) << c.descriptor;
        EXPECT_EQ(sig->getArguments(), c.args) << c.descriptor;
        EXPECT_EQ(sig->getResult(), c.result) << c.descriptor;
    }
}

TEST(HostSignatureTest, RefusesWhatTheBridgeCannotPass) {
    // Among the refusals, V is a result and not an argument, J and arrays have no matching kind,
    // the class name needs its closing semicolon, and text after the result, as in ()VV, spoils
    // the whole descriptor.
    for (const char* bad : {"", "V", "()", "(V)V", "(J)V", "()Ljava/lang/Object;", "(I", "()VV",
                            "(Ljava/lang/String)V", "(I)[B"}) {
        EXPECT_FALSE(HostSignature::parse(bad)) << bad;
    }
}

TEST(HostSignatureTest, ArgumentsMustMatchKindForKind) {
    auto sig = HostSignature::parse("(Ljava/lang/String;I)V");
    ASSERT_TRUE(sig);
    EXPECT_TRUE(sig->accepts({std::string("a"), 1}));
    EXPECT_FALSE(sig->accepts({std::string("a")}));
    EXPECT_FALSE(sig->accepts({1, std::string("a")}));
    // C++ would turn true into 1, but here a bool does not stand in for an int.
    EXPECT_FALSE(sig->accepts({std::string("a"), true}));
    // For a void result the fitting value is the empty one.
    EXPECT_TRUE(sig->isResult(HostValue{}));
    EXPECT_FALSE(sig->isResult(HostValue{false}));
}

TEST(RegistryHostChannelTest, FindsByClassNameAndDescriptor) {
    RegistryHostChannel channel;
    int called = 0;
    EXPECT_FALSE(channel.add("Host", "bad", "(X)V", [](const auto&) { return HostValue{}; }));
    ASSERT_TRUE(channel.add("Host", "count", "(I)I", [&](const auto& args) {
        ++called;
        return HostValue{std::get<int>(args[0]) + 1};
    }));
    EXPECT_FALSE(channel.findStaticMethod("Other", "count", "(I)I"));
    // The same name and arguments with another result type make a different key.
    EXPECT_FALSE(channel.findStaticMethod("Host", "count", "(I)V"));
    auto method = channel.findStaticMethod("Host", "count", "(I)I");
    ASSERT_TRUE(method);
    EXPECT_EQ(std::get<int>(method->call({41})), 42);
    // Arguments that do not fit never reach the handler.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(method->call({std::string("41")})));
    EXPECT_EQ(called, 1);
    channel.remove("Host", "count", "(I)I");
    EXPECT_FALSE(channel.findStaticMethod("Host", "count", "(I)I"));
}

}  // namespace
