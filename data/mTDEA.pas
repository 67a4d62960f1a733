{ Führt einen deterministischen Automaten aus TZustand-Objekten aus, eine Eingabe nach
  der anderen. Der Automat verweist nur auf seine Zustände; er erzeugt, ändert und
  gibt sie nie frei.

  Ein Schritt (verarbeiteEingabe) fragt den aktuellen Zustand nach Folgezustand und
  Ausgabe der Eingabe. Gibt es einen Folgezustand, wird er der aktuelle Zustand; sonst
  der Fehlerzustand, wenn einer gesetzt ist; sonst bleibt der Automat, wo er ist. Die
  Ausgabe ist ohne passenden Eintrag der leere Text. }
unit mTDEA;

{$IFDEF FPC}
  {$MODE DELPHI}
{$ENDIF}
{$H+}

interface

uses
  mTZustand;

type
  TDEA = class
  private
    aktuellerZustand: TZustand;
    fehlerZustand: TZustand;
    startZustand: TZustand;
  public
    constructor init(pStartZustand: TZustand);
    function AusgabeFunktionG(pZustand: TZustand; pEingabe: string): string; virtual;
    function UebergangsFunktionF(pZustand: TZustand; pEingabe: string): TZustand; virtual;
    function gibAktuellenZustand: TZustand; virtual;
    function istInAkzeptiertemZustand: Boolean; virtual;
    function verarbeiteEingabe(pEingabe: string): string; virtual;
    destructor gibFrei; virtual;
    procedure setzeZurueck;
    procedure setzeFehlerZustand(pZustand: TZustand);
  end;

implementation

constructor TDEA.init(pStartZustand: TZustand);
begin
  inherited Create;
  startZustand := pStartZustand;
  fehlerZustand := nil;
  aktuellerZustand := pStartZustand;
end;

function TDEA.AusgabeFunktionG(pZustand: TZustand; pEingabe: string): string;
begin
  result := pZustand.gibAusgabe(pEingabe);
end;

function TDEA.UebergangsFunktionF(pZustand: TZustand; pEingabe: string): TZustand;
begin
  result := pZustand.gibFolgezustand(pEingabe);
end;

function TDEA.gibAktuellenZustand: TZustand;
begin
  result := aktuellerZustand;
end;

function TDEA.istInAkzeptiertemZustand: Boolean;
begin
  result := aktuellerZustand.istAkzeptiert;
end;

function TDEA.verarbeiteEingabe(pEingabe: string): string;
var
  naechster: TZustand;
begin
  naechster := UebergangsFunktionF(aktuellerZustand, pEingabe);
  result := AusgabeFunktionG(aktuellerZustand, pEingabe);
  if naechster <> nil then
    aktuellerZustand := naechster
  else if fehlerZustand <> nil then
    aktuellerZustand := fehlerZustand;
end;

destructor TDEA.gibFrei;
begin
  inherited Destroy;
end;

procedure TDEA.setzeZurueck;
begin
  aktuellerZustand := startZustand;
end;

procedure TDEA.setzeFehlerZustand(pZustand: TZustand);
begin
  fehlerZustand := pZustand;
end;

end.
