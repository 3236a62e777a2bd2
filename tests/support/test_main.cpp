#include "platform/ui/Application.h"
#include "users/PasswordDigest.h"
#include "wiring/Services.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    // Password digests at the program's full cost would make every login of
    // the tests take seconds; the tests of the cost itself raise it again.
    PasswordDigest::setIterationsForTesting(1000);
    // The services lower libraries call upward, wired as the program wires them.
    Wiring::installServices();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
