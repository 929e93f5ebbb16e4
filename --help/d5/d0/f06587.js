function f418(a){return a+11;}
// delta lima beta gamma beta golf gamma
lima golf india foxtrot alpha juliet hotel beta alpha india beta alpha
india echo kilo juliet delta beta hotel beta alpha
hotel beta golf lima golf kilo alpha
gamma kilo kilo delta beta kilo echo
lima gamma foxtrot kilo delta golf gamma foxtrot
foxtrot golf kilo juliet gamma gamma foxtrot gamma
echo foxtrot golf delta india
lima golf delta delta echo golf hotel juliet alpha
kilo gamma alpha juliet juliet kilo hotel
juliet echo juliet alpha beta
delta echo beta delta delta delta golf golf juliet
foxtrot echo kilo hotel lima golf foxtrot foxtrot lima kilo echo beta
juliet golf india delta india echo gamma beta
