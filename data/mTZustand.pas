{ Ein Zustand eines Automaten: Name, Akzeptiertheit und seine Übergänge, je Eingabe einer.
  Der Zustand besitzt seine Einträge (TEingabePaar), nicht aber deren Folgezustände.

  Für eine Eingabe gilt der zuerst hinzugefügte Eintrag; ein späterer für dieselbe
  Eingabe wird nicht übernommen. Eingaben werden genau verglichen, Groß- und
  Kleinschreibung zählen. }
unit mTZustand;

{$IFDEF FPC}
  {$MODE DELPHI}
{$ENDIF}
{$H+}

interface

uses
  mTEingabePaar;

type
  TZustand = class
  private
    akzeptiert: Boolean;
    name: string;
    eingaben: array of TEingabePaar;
    function findeEintrag(pEingabe: string): TEingabePaar;
  public
    constructor init(pName: string); virtual;
    procedure loescheEingaben; virtual;
    procedure SetzeIstAkzeptiert(pWert: Boolean); virtual;
    procedure setzeName(pName: string); virtual;
    function gibAusgabe(pEingabe: string): string; virtual;
    function istAkzeptiert: Boolean; virtual;
    function gibName: string; virtual;
    function gibFolgezustand(pEingabe: string): TZustand; virtual;
    destructor gibFrei; virtual;
    procedure FuegeEingabeHinzu(pEingabe: string; pFolgezustand: TZustand; pAusgabe: string);
  end;

implementation

constructor TZustand.init(pName: string);
begin
  inherited Create;
  name := pName;
  akzeptiert := false;
  SetLength(eingaben, 0);
end;

function TZustand.findeEintrag(pEingabe: string): TEingabePaar;
var
  i: Integer;
begin
  result := nil;
  for i := 0 to High(eingaben) do
    if eingaben[i].gibSchluessel = pEingabe then
    begin
      result := eingaben[i];
      exit;
    end;
end;

procedure TZustand.loescheEingaben;
var
  i: Integer;
begin
  for i := 0 to High(eingaben) do
    eingaben[i].gibFrei;
  SetLength(eingaben, 0);
end;

procedure TZustand.SetzeIstAkzeptiert(pWert: Boolean);
begin
  akzeptiert := pWert;
end;

procedure TZustand.setzeName(pName: string);
begin
  name := pName;
end;

function TZustand.gibAusgabe(pEingabe: string): string;
var
  eintrag: TEingabePaar;
begin
  result := '';
  eintrag := findeEintrag(pEingabe);
  if eintrag <> nil then
    result := eintrag.gibAusgabe;
end;

function TZustand.istAkzeptiert: Boolean;
begin
  result := akzeptiert;
end;

function TZustand.gibName: string;
begin
  result := name;
end;

function TZustand.gibFolgezustand(pEingabe: string): TZustand;
var
  eintrag: TEingabePaar;
begin
  result := nil;
  eintrag := findeEintrag(pEingabe);
  if eintrag <> nil then
    result := TZustand(eintrag.gibFolgezustand);
end;

destructor TZustand.gibFrei;
begin
  loescheEingaben;
  inherited Destroy;
end;

procedure TZustand.FuegeEingabeHinzu(pEingabe: string; pFolgezustand: TZustand; pAusgabe: string);
begin
  if findeEintrag(pEingabe) <> nil then
    exit;
  SetLength(eingaben, Length(eingaben) + 1);
  eingaben[High(eingaben)] := TEingabePaar.init(pEingabe, pFolgezustand, pAusgabe);
end;

end.
