{ Ein Übergang eines Zustands: die Eingabe, die Ausgabe, die er erzeugt, und der
  Folgezustand. Der Eintrag verweist nur auf seinen Folgezustand und gibt ihn nie frei.

  Der Folgezustand ist hier als TObject vereinbart, weil die Unit mTZustand diese Unit
  benutzt; TZustand.gibFolgezustand gibt ihn als TZustand zurück. }
unit mTEingabePaar;

{$IFDEF FPC}
  {$MODE DELPHI}
{$ENDIF}
{$H+}

interface

type
  TEingabePaar = class
  private
    ausgabe: string;
    eingabe: string;
    folgezustand: TObject;
  public
    constructor init(pEingabe: string; pFolgezustand: TObject; pAusgabe: string); virtual;
    function gibSchluessel: string; virtual;
    function gibAusgabe: string; virtual;
    function gibFolgezustand: TObject; virtual;
    destructor gibFrei; virtual;
  end;

implementation

constructor TEingabePaar.init(pEingabe: string; pFolgezustand: TObject; pAusgabe: string);
begin
  inherited Create;
  eingabe := pEingabe;
  folgezustand := pFolgezustand;
  ausgabe := pAusgabe;
end;

function TEingabePaar.gibSchluessel: string;
begin
  result := eingabe;
end;

function TEingabePaar.gibAusgabe: string;
begin
  result := ausgabe;
end;

function TEingabePaar.gibFolgezustand: TObject;
begin
  result := folgezustand;
end;

destructor TEingabePaar.gibFrei;
begin
  inherited Destroy;
end;

end.
