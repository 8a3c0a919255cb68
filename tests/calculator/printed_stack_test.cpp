// The stack as sorvexc prints it (writeText, every digit, one number a line ending in a
// bare LF) is a file of numbers: Open Stack reads it back to the same values and rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calculator/number_file.h"
#include "number/big_number.h"
#include "number/result_size.h"
#include "number/settings.h"
#include "support/random_source.h"

namespace {

// A file of its own for the test, removed at the end.
class TemporaryFile {
public:
    TemporaryFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvex-printed-XXXXXX").string();
        const int descriptor = mkstemp(pattern.data());
        if (descriptor >= 0)
            close(descriptor);
        name = pattern;
    }
    ~TemporaryFile() { std::remove(name.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const char* path() const { return name.c_str(); }

private:
    std::string name;
};

std::string wholeText(const BigNumber& number)
{
    const std::unique_ptr<char[]> text(renderWhole(number));
    return text.get();
}

}  // namespace

TEST(PrintedStack, OpensToTheSameValuesAndRows)
{
    g_displayDigits = 25;
    g_scientific = 0;
    const std::vector<std::string> typed = {
        "7", "-12.5", "0", ".05", "-1.5e30", "7e60000000", "-.000000000000000000000001",
        "-" + randomDigits(1000000), randomDigits(3000000) + "." + randomDigits(1000), "." + runDigits(100000),
    };
    std::vector<BigNumber> numbers;
    for (const std::string& text : typed)
        numbers.emplace_back(text.c_str());

    TemporaryFile file;
    std::FILE* out = std::fopen(file.path(), "wb");
    ASSERT_NE(out, nullptr);
    for (const BigNumber& number : numbers)
        ASSERT_TRUE(writeText(out, number, 0, false) && std::fputc('\n', out) == '\n');
    ASSERT_EQ(std::fclose(out), 0);

    NumberFileContents contents = readNumberFile(file.path(), kMaxHeldDigits);
    ASSERT_EQ(contents.outcome, NumberFileContents::Outcome::Read) << contents.refusal;
    ASSERT_EQ(contents.count, static_cast<int>(numbers.size()));
    for (int i = 0; i < contents.count; ++i) {
        BigNumber& number = numbers[static_cast<std::size_t>(i)];
        SCOPED_TRACE(typed[static_cast<std::size_t>(i)].substr(0, 40));
        EXPECT_TRUE(wholeText(contents.numbers[i]) == wholeText(number));
        EXPECT_EQ(std::string(contents.numbers[i].toText()), std::string(number.toText()));
    }
}
