// Enciphers a JSON file in the form that the game downloads from the content host.

#include "foundation/crypto/SimpleCryptoHelper.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace plinkary;
    if (argc != 3) {
        std::cerr << "usage: encipher-content INPUT.json OUTPUT\n";
        return 2;
    }
    try {
        const std::string cipherText = SimpleCryptoHelper::Encrypt(DumpJson(ParseJson(Files::Read(argv[1]))));
        if (cipherText.empty()) {
            throw std::runtime_error("cannot be enciphered");
        }
        Files::WriteAtomically(argv[2], cipherText);
    } catch (const std::exception& error) {
        std::cerr << "error: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
