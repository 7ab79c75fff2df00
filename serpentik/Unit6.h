// SPDX-License-Identifier: MIT
#pragma once
// The results board: standings after a curve with names, totals, averages
// coloured against the hall of fame, speeds and curve times, and the safe
// speed range. Its OK empties it and, after the last curve, leads to the
// hall of fame and the new-race prompts. With the projector setting on,
// every text has a contrast of at least 4.5 : 1 against its background.

#include "formular.h"
#include "oknokotevreni.h"

#include <QString>
#include <array>
#include <functional>

namespace platforma {
class Popisek;
class Tlacitko;
} // namespace platforma

namespace serpentik {
class Zavod;
}

class TForm7;
class TForm10;
class TForm14;
class TForm16;

class TForm6 : public platforma::Formular {
public:
    // The windows it opens, handed to it by whoever makes the windows.
    struct Okna {
        platforma::OknoKOtevreni<TForm14>& vypocet; // "Výpočet"
        platforma::OknoKOtevreni<TForm16>& prubehZavodu; // "Průběh závodu"
        platforma::OknoKOtevreni<TForm10>& top10; // after the final curve
        platforma::OknoKOtevreni<TForm7>& novaHra; // after the final curve
    };

    // Shows the race it is given and changes nothing in it: `konecZavodu`
    // is the race's end, done by the final board's OK (the hall of fame and
    // the reset).
    TForm6(const serpentik::Zavod& zavod, std::function<void()> konecZavodu, const Okna& okna);

    // The row labels, made at run time: group g, slot i (1..15) is the
    // label of standings position i in group 0 (names), 1 (race totals),
    // 2 (speeds), 3 (curve times) or 6 (averages); groups 4 and 5 are the
    // "TOP 10" window's.
    std::array<std::array<platforma::Popisek*, 16>, 7> popisky {};

    platforma::Popisek* stav = nullptr;
    platforma::Popisek* zatacC = nullptr;
    platforma::Popisek* Label1 = nullptr;
    platforma::Popisek* Label2 = nullptr;
    platforma::Popisek* Label3 = nullptr;
    platforma::Popisek* Label4 = nullptr;
    platforma::Popisek* Label5 = nullptr;
    platforma::Popisek* Label6 = nullptr;
    platforma::Popisek* Label7 = nullptr;
    platforma::Popisek* Label8 = nullptr;
    platforma::Popisek* Label9 = nullptr;
    platforma::Popisek* Label10 = nullptr;
    platforma::Popisek* Label11 = nullptr;
    platforma::Popisek* Label12 = nullptr;
    platforma::Popisek* Label13 = nullptr;
    platforma::Popisek* Label14 = nullptr;
    platforma::Popisek* Label15 = nullptr;
    platforma::Popisek* Label16 = nullptr;
    platforma::Popisek* Label17 = nullptr;
    platforma::Popisek* Label22 = nullptr;
    platforma::Popisek* Label19 = nullptr;
    platforma::Popisek* Label18 = nullptr;
    platforma::Popisek* Label21 = nullptr;
    platforma::Popisek* MaxV = nullptr;
    platforma::Popisek* Label20 = nullptr;
    platforma::Popisek* MinV = nullptr;
    platforma::Tlacitko* Button1 = nullptr;
    // "Výpočet", right of OK: the worked solution of the curve (TForm14).
    platforma::Tlacitko* Button2 = nullptr;
    // "Průběh závodu", right of "Výpočet": the race log so far (TForm16).
    platforma::Tlacitko* Button3 = nullptr;

    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);

    // Fills the rows of positions 1..N, the speed range and the header from
    // the race's scored curve: the final state once the race has ended
    // there, else the curve number as the main window captions it.
    void napln();
    // Fills and shows modally.
    void naplnAZobraz();
    // Empties groups 0, 1, 3, 2 and 6 of positions 1..N.
    void vyprazdni();
    // At a race's start: empties the names, totals, speeds and averages of
    // every position; the curve times keep their captions until the OK of
    // the next board.
    void vyprazdniPredZavodem();

private:
    // With the projector setting on, the averages on maroon are written in
    // white; otherwise every text is black. Follows the setting as it changes.
    void obarviTextPrumeru();
    // The row label of a group and position, made on first use and reused
    // by every later board.
    platforma::Popisek* popisekRadku(int skupina, int pozice);

    const serpentik::Zavod& m_zavod;
    std::function<void()> m_konecZavodu;
    Okna m_okna;
};

extern TForm6* Form6;
