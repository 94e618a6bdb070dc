#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Platform::Runtime::Testing {

// Runs each test in a chosen device time zone (a POSIX TZ rule, so no zone
// database is needed), starting from UTC, and gives the process its own
// zone back afterwards.
class ZoneFixture : public ::testing::Test {
protected:
    static constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    void SetUp() override {
        if (const char* current = std::getenv("TZ")) savedZone = current;
        SetZone("UTC0");
    }
    void TearDown() override {
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void SetZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    std::optional<std::string> savedZone;
};

}  // namespace Platform::Runtime::Testing
