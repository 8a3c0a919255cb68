#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Checks of one scenario run: each failed check is printed with what was seen, and
// the run ends with a "N passed, N failed" line.
class Checks {
public:
    void that(bool holds, const std::string& what)
    {
        if (holds) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAILED: %s\n", what.c_str());
        }
    }

    void equal(const std::string& actual, const std::string& expected, const std::string& what)
    {
        that(actual == expected, what + ": got \"" + actual + "\", expected \"" + expected + "\"");
    }

    void equal(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
               const std::string& what)
    {
        that(actual == expected, what + ": got " + joined(actual) + ", expected " + joined(expected));
    }

    int finish()
    {
        std::printf("%d passed, %d failed\n", passed, failed);
        return failed == 0 && passed > 0 ? 0 : 1;
    }

private:
    static std::string joined(const std::vector<std::string>& rows)
    {
        std::string text = "[";
        for (const std::string& row : rows)
            text += (text.size() > 1 ? ", \"" : "\"") + (row.size() > 60 ? row.substr(0, 60) + "..." : row) + "\"";
        return text + "]";
    }

    int passed = 0;
    int failed = 0;
};
