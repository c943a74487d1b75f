/*
 * Checks the path of a store receipt: its fields become a payload text, the signer signs that text
 * with the private key, and the verifier checks the signature with the public key. The tests also
 * cover parsing a payload back and which PEM texts the signer and verifier accept as keys.
 */
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <string>

#include "protocol/Base64.h"
#include "protocol/ReceiptSigner.h"
#include "protocol/ReceiptVerifier.h"
#include "protocol/StoreKeyPair.h"
#include "protocol/StoreReceipt.h"

namespace {

using namespace protocol;

// A well-formed key pair of another algorithm (ECDSA P-256), as PEM texts.
StoreKeyPair otherAlgorithmPair() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> priv(BIO_new(BIO_s_mem()), BIO_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> pub(BIO_new(BIO_s_mem()), BIO_free);
    // An ASSERT can't be used here, because it returns without a value and this function returns a
    // pair.
    EXPECT_TRUE(key && priv && pub);
    // No cipher is given, so the private key is written as unencrypted PEM.
    PEM_write_bio_PrivateKey(priv.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_PUBKEY(pub.get(), key.get());
    auto text = [](BIO* bio) {
        char* data = nullptr;
        // The data belongs to the BIO and has no terminator, so it is copied by its size while the
        // BIO still lives.
        const long size = BIO_get_mem_data(bio, &data);
        return std::string(data, static_cast<std::size_t>(size));
    };
    return {text(priv.get()), text(pub.get())};
}

TEST(ReceiptTest, SignedReceiptsVerifyAndAnyChangeBreaksThem) {
    const auto pair = StoreKeyPair::generate();
    const auto other = StoreKeyPair::generate();
    ASSERT_TRUE(pair && other);
    const auto signer = ReceiptSigner::fromPem(pair->privatePem);
    const auto verifier = ReceiptVerifier::fromPem(pair->publicPem);
    const auto stranger = ReceiptVerifier::fromPem(other->publicPem);
    ASSERT_TRUE(signer && verifier && stranger);

    StoreReceipt receipt{"order-1", "5ab637adb743b", "token-1", 1709726400000};
    const std::string payload = receipt.toPayload();
    const std::string signature = signer->sign(payload);
    EXPECT_TRUE(verifier->verify(payload, signature));

    std::string tamperedPayload = payload;
    // The replacement is also 13 characters long, so the payload keeps its form and length and
    // only the product differs.
    tamperedPayload.replace(tamperedPayload.find("5ab637adb743b"), 13, "5ab638690fda8");
    std::string raw = *Base64::decode(signature);
    // One bit is flipped in the decoded signature, which is then encoded again, so it fails as a
    // signature and not as base64.
    raw[5] = static_cast<char>(raw[5] ^ 0x20);
    EXPECT_FALSE(verifier->verify(tamperedPayload, signature));
    EXPECT_FALSE(verifier->verify(payload, Base64::encode(raw)));
    EXPECT_FALSE(verifier->verify(payload, "not a signature"));
    EXPECT_FALSE(verifier->verify(payload, ""));
    // Payload and signature are both untouched here; only the key belongs to another pair.
    EXPECT_FALSE(stranger->verify(payload, signature));
}

TEST(ReceiptTest, PayloadsRoundTripAndMalformedOnesAreRefused) {
    const StoreReceipt receipt{"GPA.1", "5cf75802207dc", "tok", 42};
    const auto back = StoreReceipt::parse(receipt.toPayload());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->orderId, "GPA.1");
    EXPECT_EQ(back->productId, "5cf75802207dc");
    EXPECT_EQ(back->token, "tok");
    EXPECT_EQ(back->purchaseTimeMs, 42);
    // In order: no text, an array instead of an object, missing fields, a number as order id, and
    // a purchase time given as a string. Types are not converted.
    for (const char* bad : {"", "[]", R"({"orderid":"a"})",
                            R"({"orderid":1,"productid":"p","token":"t","purchasetime":1})",
                            R"({"orderid":"a","productid":"p","token":"t","purchasetime":"1"})"}) {
        EXPECT_FALSE(StoreReceipt::parse(bad).has_value()) << bad;
    }
}

TEST(ReceiptTest, KeysMustBeEd25519Pem) {
    const auto pair = StoreKeyPair::generate();
    // The halves are swapped on purpose: a public key can't sign, and a private one isn't taken
    // for verifying.
    EXPECT_FALSE(ReceiptSigner::fromPem(pair->publicPem).has_value());
    EXPECT_FALSE(ReceiptVerifier::fromPem(pair->privatePem).has_value());
    EXPECT_FALSE(ReceiptVerifier::fromPem("-----BEGIN PUBLIC KEY-----\ngarbage\n").has_value());
    EXPECT_FALSE(ReceiptSigner::fromPem("").has_value());
    const StoreKeyPair ec = otherAlgorithmPair();
    // Makes sure the EC key was really written, or the refusals below would prove nothing about
    // the algorithm.
    ASSERT_FALSE(ec.privatePem.empty());
    EXPECT_FALSE(ReceiptSigner::fromPem(ec.privatePem).has_value());
    EXPECT_FALSE(ReceiptVerifier::fromPem(ec.publicPem).has_value());
    // The same pair in its proper roles is accepted, so the refusals of its swapped halves were
    // not due to a bad pair.
    EXPECT_TRUE(ReceiptSigner::fromPem(pair->privatePem).has_value());
    EXPECT_TRUE(ReceiptVerifier::fromPem(pair->publicPem).has_value());
}

}  // namespace
