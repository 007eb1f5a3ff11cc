#include "reference_host/sha256/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string HashOf(const std::string& text)
{
    Sha256 sha;
    sha.Update(text.data(), text.size());
    return sha.HexDigest();
}

// FIPS 180-4's examples, and lengths on each side of where the padding
// takes a block of its own, as sha256sum gives them.
TEST(Sha256Test, HashesAsTheStandardDoes)
{
    const struct {
        std::string text;
        const char* pszHash;
    } kCases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstn"
         "opqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(HashOf(c.text), c.pszHash) << c.text.size() << " bytes";
}

// A file is hashed as it is read, a piece at a time: the pieces' sizes
// change nothing (the hash is Python's hashlib's of these bytes).
TEST(Sha256Test, PiecesHashAsTheWhole)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += static_cast<char>(i * 7 + 3);
    for (size_t cbPiece : {size_t{1}, size_t{3}, size_t{63}, size_t{64}, size_t{65}, size_t{999}}) {
        Sha256 sha;
        for (size_t i = 0; i < text.size(); i += cbPiece)
            sha.Update(text.data() + i, std::min(cbPiece, text.size() - i));
        EXPECT_EQ(sha.HexDigest(), "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371")
            << cbPiece << "-byte pieces";
    }
}

}
