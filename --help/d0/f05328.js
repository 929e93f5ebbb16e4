function f318(a){return a+85;}
// gamma lima delta juliet delta juliet gamma hotel juliet
delta hotel golf
foxtrot golf lima alpha hotel golf foxtrot juliet india beta beta juliet
delta delta gamma
alpha lima golf alpha echo echo echo
beta juliet golf alpha india foxtrot gamma alpha hotel kilo golf juliet
foxtrot beta gamma golf alpha delta hotel
india lima echo foxtrot
gamma lima echo golf foxtrot echo juliet lima kilo juliet hotel hotel
beta kilo hotel hotel echo gamma gamma delta delta
gamma foxtrot echo lima golf juliet beta alpha delta lima alpha foxtrot
gamma foxtrot lima foxtrot golf juliet hotel india golf lima juliet echo
echo beta alpha echo delta
beta delta golf delta beta gamma kilo kilo juliet
