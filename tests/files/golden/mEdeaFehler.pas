UNIT mEdeaFehler;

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
        akzeptierteZustaende : Set of TZustand;
        function UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;
     public
        constructor init;
        procedure setzeZurueck;
        function istInFehlerZustand : Boolean;
        function istInAkzeptiertemZustand : Boolean;
        procedure verarbeiteEingabe (pEingabe: String);
        function gibZustandstext : String;
        destructor gibFrei;

   end;

implementation


//--Gegebenenfalls anpassen--
constructor TAutomat.init;
begin
  startZustand := zq0;
  fehlerZustand := zFehler;
  akzeptierteZustaende := [zq1, zq2];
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
//--Gegebenenfalls anpassen--

procedure TAutomat.setzeZurueck;
begin
  aktuellerZustand := startZustand;
end;

function TAutomat.istInAkzeptiertemZustand : Boolean;
begin
  result := (aktuellerZustand in akzeptierteZustaende);
end;

function TAutomat.istInFehlerZustand : Boolean;
begin
  result := (aktuellerZustand = fehlerZustand);
end;

procedure TAutomat.verarbeiteEingabe (pEingabe: String);
begin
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
