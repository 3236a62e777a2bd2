/*
 * Runs message and input boxes against scripted answers, which are queued first and used up in
 * order while the script records each box for the checks.
 */
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, ScriptAnswersAndRecords)
{
    ui::ScriptedMessages script;
    script.answer(ui::Answer::No);
    EXPECT_FALSE(ui::askYesNo("Delete it?"));
    // Script used up: the default button answers.
    EXPECT_FALSE(ui::askOkCancel("Really?"));
    // With the script empty, the default here is Yes, whereas askOkCancel above fell back to
    // Cancel.
    EXPECT_TRUE(ui::askYesNo("Go on?"));
    ui::information("Saved.");
    ASSERT_EQ(script.shown().size(), 4);
    EXPECT_EQ(script.shown()[0].title, "Quorvel");
    EXPECT_EQ(script.shown()[1].defaultAnswer, ui::Answer::Cancel);
    EXPECT_EQ(script.shown()[3].icon, ui::Icon::Information);
    EXPECT_EQ(script.lastText(), "Saved.");
}

TEST(MessageBox, InputBoxTakesScriptedTexts)
{
    ui::ScriptedMessages script;
    script.answerInput(QString("KA01"));
    script.answerInput(std::nullopt);
    EXPECT_EQ(ui::inputBox("Number?").value_or("x"), "KA01");
    EXPECT_FALSE(ui::inputBox("Number?").has_value());
}
