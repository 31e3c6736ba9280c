#pragma once

#include <string>
#include <utility>
#include <vector>

/// Twenty varied messages for each sample character, as players write them, and the kind of topic (a "kind" of the
/// character's personality) that the answer to each must come from. "unknown question" is the character owning up to
/// a question that it has no topic for.
struct SampleMessage {
    std::string text;
    std::string kind;
};

inline const std::vector<std::pair<int, std::vector<SampleMessage>>>& sampleChats() {
    static const std::vector<std::pair<int, std::vector<SampleMessage>>> chats = {
        {88001,
         {{"Hi Sam!", "greetings"},
          {"Do you remember our first date?", "memories"},
          {"What kind of music do you like?", "music"},
          {"What's the capital of France?", "can't answer"},
          {"My day was pretty good, I got a lot done", "the player's day"},
          {"What's the hardest part of your job?", "work"},
          {"Do you have any pets?", "pets"},
          {"Where would you love to travel?", "travel"},
          {"Tell me about your family", "family"},
          {"You have a lovely smile", "compliments"},
          {"Would you go on a date with me?", "flirting"},
          {"What's the weather like there?", "weather"},
          {"What do you do for fun?", "hobbies"},
          {"I'm hungry, what should I eat?", "food"},
          {"You're so boring", "rudeness"},
          {"Tell me about yourself", "his life"},
          {"What's your favourite film?", "films"},
          {"How's the bakery doing?", "baking"},
          {"Can you speak French?", "unknown question"},
          {"Goodnight, see you tomorrow", "goodbyes"}}},
        {88002,
         {{"Hello Juno", "greetings"},
          {"What are you looking at in the sky tonight?", "stars"},
          {"What's the capital of Peru?", "can't answer"},
          {"What music do you listen to?", "music"},
          {"I cooked pasta tonight", "food"},
          {"Do you have a cat?", "pets"},
          {"My sister is visiting this weekend", "family"},
          {"Have you ever been abroad?", "travel"},
          {"You're really smart", "compliments"},
          {"I think I have a crush on you", "flirting"},
          {"It's raining here all day", "weather"},
          {"I'm so stressed out", "comfort"},
          {"Do you like your job?", "work"},
          {"Ugh, you're annoying", "rudeness"},
          {"What's your favourite book?", "books"},
          {"Are you a night owl?", "night owls"},
          {"Can you show me the telescope?", "telescope"},
          {"What's your blood type?", "unknown question"},
          {"That sounds great", "agreeing"},
          {"Good night, Juno", "goodbyes"}}},
        {88003,
         {{"Hey Kai", "greetings"},
          {"What song are you working on?", "music"},
          {"What's the capital of France?", "can't answer"},
          {"How were the waves today?", "surfing"},
          {"Would you teach me to surf?", "lessons"},
          {"I have a dog named Biscuit", "pets"},
          {"What's your favourite food?", "food"},
          {"Where's the best place you've travelled?", "travel"},
          {"Do you get along with your family?", "family"},
          {"You're so handsome", "compliments"},
          {"Can I kiss you?", "flirting"},
          {"Is it cold where you are?", "weather"},
          {"I had a good day today", "the player's day"},
          {"You're an idiot", "rudeness"},
          {"Tell me about yourself", "his life"},
          {"What's the story with the seal?", "the seal"},
          {"What's your favourite movie?", "films"},
          {"What's your star sign?", "unknown question"},
          {"Cool, sounds good", "agreeing"},
          {"Catch you later!", "goodbyes"}}}};
    return chats;
}
