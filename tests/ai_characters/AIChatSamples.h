/*
 * Gives the tests one table of ready-made chats: for each character id, the messages of a
 * conversation in the order they are sent. An entry pairs the words with what is expected of the
 * character, a kind and a topic, so the same rows can serve a check of how a message is understood
 * and a test that just types the text, as AIChatScreenTest.cpp does. Each chat begins with a
 * greeting and ends with a goodbye.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/server/MessageReading.h"

/// Messages as players commonly write them to each sample character, every kind of message for each, with the kind
/// that the character must take it for and the topic (a "kind" of the character's personality) that its answer must
/// come from, or none. In this order they make one chat with the character.
struct SampleMessage {
    // Goes into the message box letter for letter, so the case, marks and spelling of "ugh shut
    // up" or "what's 12 x 12" are part of the sample, and tidying them changes what is tested.
    std::string text;
    host::MessageKind kind;
    std::string topic;
};

// Returns the table by reference, so a caller can hold on to a chat's messages for the whole run
// without a copy. It is a list and not a map: a chat is found by comparing ids from the front.
inline const std::vector<std::pair<int, std::vector<SampleMessage>>>& sampleChats() {
    using enum host::MessageKind;
    // Built on the first call and shared by later ones; because the function is inline, every
    // source file that includes this header sees the same table. The order of rows matters, as one
    // test sends just the first six messages of a chat.
    static const std::vector<std::pair<int, std::vector<SampleMessage>>> chats = {
        {88001,
         {{"Hi Sam!", Greeting, ""},
          {"What kind of music do you like?", AboutThem, "music"},
          {"Pretty good! I spent the morning baking bread.", Activity, "baking"},
          {"Coffee or tea?", Choice, "coffee"},
          {"What's the capital of France?", Unknowable, ""},
          {"I got the job!!", GoodNews, "work"},
          {"Do you have any pets?", AboutThem, "pets"},
          {"Want to grab a coffee sometime?", Invitation, "coffee"},
          {"You have a lovely smile", Compliment, ""},
          {"My dog is sick", BadNews, "pets"},
          {"Are you a real person or a bot?", AboutThem, "his life"},
          {"You're so boring", Rudeness, ""},
          {"Just got back from the gym", Activity, "hobbies"},
          {"How's the bakery doing?", AboutThem, "baking"},
          {"Are you more mountains or beach?", Choice, ""},
          {"What's 17 times 23?", Unknowable, ""},
          {"I passed my driving test today", GoodNews, ""},
          {"What should I cook tonight?", Question, "food"},
          {"Would you go on a date with me?", Invitation, "flirting"},
          {"I had a really rough day at work", BadNews, "work"},
          {"My sister works in a flower shop", Statement, "family"},
          {"How did you get into baking?", AboutThem, "how it began"},
          {"I love your laugh", Compliment, ""},
          {"My brother got engaged!", GoodNews, "family"},
          {"This is boring", Rudeness, ""},
          {"You're really sweet", Compliment, ""},
          {"Good morning :)", Greeting, ""},
          {"ugh shut up", Rudeness, ""},
          {"Goodnight, see you tomorrow", Goodbye, ""}}},
        {88002,
         {{"Hello Juno", Greeting, ""},
          {"What's your favourite constellation?", AboutThem, "stars"},
          {"I'm reading a really good book", Activity, "books"},
          {"I just got promoted!", GoodNews, "work"},
          {"Tea or coffee?", Choice, "food"},
          {"What's the capital of Peru?", Unknowable, ""},
          {"Tell me about the worst night you ever had.", AboutThem, "night owls"},
          {"Would you like to go stargazing with me?", Invitation, "stars"},
          {"I failed my exam", BadNews, "studies"},
          {"You're really smart", Compliment, ""},
          {"Are you a real person or a bot?", AboutThem, "her life"},
          {"Ugh, you're annoying", Rudeness, ""},
          {"Cats or dogs?", Choice, "pets"},
          {"Just finished a long run", Activity, "hobbies"},
          {"Do you like your job?", AboutThem, "work"},
          {"What's the square root of 144?", Unknowable, ""},
          {"Guess what, I finally finished my thesis!", GoodNews, ""},
          {"Is it going to rain tomorrow?", Question, "weather"},
          {"Let's get dinner sometime", Invitation, "food"},
          {"My grandma is in hospital", BadNews, "family"},
          {"It's raining here all day", Statement, "weather"},
          {"you're such a nerd lol", Rudeness, ""},
          {"You have a lovely voice", Compliment, ""},
          {"What do you believe in?", AboutThem, "beliefs"},
          {"My best friend is moving away", BadNews, ""},
          {"I'm bored", Rudeness, ""},
          {"How far away is the moon?", AboutThem, "stars"},
          {"Hi Juno, how are you doing today?", Greeting, ""},
          {"You're so pretty", Compliment, ""},
          {"hey, how are you?", Greeting, ""},
          {"Good night, Juno", Goodbye, ""}}},
        {88003,
         {{"Hey Kai", Greeting, ""},
          {"Are you more mountains or beach?", Choice, "surfing"},
          {"Tell me about your worst wipeout.", AboutThem, "surfing"},
          {"I'm cooking dinner", Activity, "food"},
          {"We adopted a puppy!", GoodNews, "pets"},
          {"What's the capital of France?", Unknowable, ""},
          {"Would you teach me to surf?", Invitation, "lessons"},
          {"You're so handsome", Compliment, ""},
          {"I'm so stressed out about work", BadNews, "work"},
          {"Do you get along with your family?", AboutThem, "family"},
          {"Summer or winter?", Choice, "weather"},
          {"You're an idiot", Rudeness, ""},
          {"I just went for a swim", Activity, "surfing"},
          {"Are you a real person or a bot?", AboutThem, "his life"},
          {"what's 12 x 12", Unknowable, ""},
          {"I won my football match today", GoodNews, "hobbies"},
          {"What's the story with the seal?", AboutThem, "the seal"},
          {"Want to hang out this weekend?", Invitation, "plans"},
          {"What should I have for dinner?", Question, "food"},
          {"I lost my phone today", BadNews, ""},
          {"I have a dog named Biscuit", Statement, "pets"},
          {"lol you're such a dork", Rudeness, ""},
          {"What's the best thing you've ever seen?", AboutThem, "best moments"},
          {"Your laugh is contagious", Compliment, ""},
          {"What do you do for fun?", AboutThem, "hobbies"},
          {"My dad lost his job", BadNews, "family"},
          {"This chat is boring", Rudeness, ""},
          {"What made you want to become a surfer?", AboutThem, "how it began"},
          {"you seem really kind", Compliment, ""},
          {"yo what's up", Greeting, ""},
          {"Catch you later!", Goodbye, ""}}}};
    return chats;
}
