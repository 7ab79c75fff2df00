#pragma once
// The results board: standings after a curve with names, totals, averages
// coloured against the hall of fame, speeds and curve times, and the safe
// speed range. Its OK empties it and, after the last curve, leads to the
// hall of fame and the new-race prompts.

#include "formular.h"

#include <array>

namespace platforma {
class Popisek;
class Tlacitko;
} // namespace platforma

namespace serpentik {
struct BezpecneRychlosti;
}

class TForm6 : public platforma::Formular {
public:
    TForm6();

    // Recomputed average per standings position, slots 1..15; 10000 after a
    // crash.
    std::array<double, 16> prumery {};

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

    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);

    // The averages of positions 1..N after curve n.
    void spocitejPrumery(int n);
    // Fills the rows of positions 1..N, the speed range and the header
    // (setting Form1->konecHry on the final board) for curve n.
    void napln(int n, const serpentik::BezpecneRychlosti& meze);
    // Fills, shows modally and, once closed, clears the curve's speeds and
    // results.
    void naplnAZobraz(int n, const serpentik::BezpecneRychlosti& meze);
    // Empties groups 0, 1, 3, 2 and 6 of positions 1..N.
    void vyprazdni();

private:
    // The row label of a group and position, made on first use and reused
    // by every later board.
    platforma::Popisek* popisekRadku(int skupina, int pozice);

    int m_cisloZatacky = 0; // the curve of the rows shown, for Button2
};

extern TForm6* Form6;
