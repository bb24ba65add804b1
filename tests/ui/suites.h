#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace palavrine::test {

using SuiteFactory = std::function<std::unique_ptr<QObject>()>;

// Every suite of the program; each test file adds its own with a static SuiteRegistration.
std::vector<SuiteFactory>& uiSuites();

struct SuiteRegistration {
    explicit SuiteRegistration(SuiteFactory factory) { uiSuites().push_back(std::move(factory)); }
};

template <typename Suite> SuiteRegistration registerSuite() {
    return SuiteRegistration([] { return std::unique_ptr<QObject>(new Suite); });
}

} // namespace palavrine::test
