#pragma once

// What the settings dialog asks of the main form: every open note applies the settings
// again. The main form implements it.
class TKonfigHost
{
public:
    virtual void Wiszki_AktualizujKonfig() = 0;

protected:
    ~TKonfigHost() = default;
};
