#pragma once

/// Tells the server about matches and chats with AI characters.
class QRSAICharacters {
public:
    static QRSAICharacters& get();
};
