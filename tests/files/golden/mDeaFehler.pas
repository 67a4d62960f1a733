UNIT mDeaFehler;

interface

type
  TZustand = (zq0, zq1, zq2, zq3, zFehler);

Const
  Zustandstexte : array[zq0..zFehler] of string =
                  ('zq0','zq1','zq2','zq3','zFehler');

type
   TAutomat = CLASS

     private
        aktuellerZustand : TZustand;
        startZustand : TZustand;
        fehlerZustand : TZustand;
        function AusgabeFunktionG (pAktuellerZustand: TZustand; pEingabe: String) : String;
        function UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;
     public
        constructor init;
        procedure setzeZurueck;
        function istInFehlerZustand : Boolean;
        function verarbeiteEingabe (pEingabe: String) : String;
        function gibZustandstext : String;
        destructor gibFrei;

   end;

implementation


//--Gegebenenfalls anpassen--
constructor TAutomat.init;
begin
  startZustand := zq0;
  fehlerZustand := zFehler;
  setzeZurueck;
end;

function TAutomat.UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;
begin
  result := FehlerZustand;

  case pAktuellerZustand of

    zq0 : begin
      if pEingabe = 'a'
        then result := zq1
      else if pEingabe = 'b'
        then result := zq1
      else if pEingabe = 'c'
        then result := zq2

    end; //of pAktuellerZustand : zq0

    zq1 : begin
      if pEingabe = 'c'
        then result := zq1
      else if pEingabe = 'd'
        then result := zq2

    end; //of pAktuellerZustand : zq1

    zq3 : begin
      if pEingabe = 'e'
        then result := zq0

    end; //of pAktuellerZustand : zq3


  end;
end;

function TAutomat.AusgabeFunktionG (pAktuellerZustand: TZustand; pEingabe: String) : String;
begin
  result := '';

  case pAktuellerZustand of

    zq0 : begin
      if pEingabe = 'a'
        then result := 'x'
      else if pEingabe = 'c'
        then result := 'z'

    end; //of pAktuellerZustand : zq0

    zq1 : begin
      if pEingabe = 'c'
        then result := 'y'

    end; //of pAktuellerZustand : zq1


  end;
end;
//--Gegebenenfalls anpassen--

procedure TAutomat.setzeZurueck;
begin
  aktuellerZustand := startZustand;
end;

function TAutomat.istInFehlerZustand : Boolean;
begin
  result := (aktuellerZustand = fehlerZustand);
end;

function TAutomat.verarbeiteEingabe (pEingabe: String) : String;
begin
  result := AusgabeFunktionG(aktuellerZustand,pEingabe);
  aktuellerZustand := UebergangsFunktionF(aktuellerZustand,pEingabe);
end;

function TAutomat.gibZustandstext : String;
begin
  result := Zustandstexte[aktuellerZustand];
end;

destructor TAutomat.gibFrei;
begin
end;


end.
