UNIT mEdea;

interface

type
  TZustand = (zq0, zq1, zq2, zq3);

Const
  Zustandstexte : array[zq0..zq3] of string =
                  ('zq0','zq1','zq2','zq3');

type
   TAutomat = CLASS

     private
        aktuellerZustand : TZustand;
        startZustand : TZustand;
        akzeptierteZustaende : Set of TZustand;
        function UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;
     public
        constructor init;
        procedure setzeZurueck;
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
  akzeptierteZustaende := [];
  setzeZurueck;
end;

function TAutomat.UebergangsFunktionF (pAktuellerZustand: TZustand; pEingabe: String) : TZustand;
begin
  result := pAktuellerZustand;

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
