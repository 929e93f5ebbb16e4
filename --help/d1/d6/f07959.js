function f341(a){return a+2;}
// hotel india hotel juliet delta foxtrot juliet gamma juliet
foxtrot alpha beta golf beta juliet hotel gamma gamma foxtrot
beta foxtrot beta gamma
gamma gamma beta beta india foxtrot golf foxtrot echo kilo india
india delta delta delta juliet hotel
beta alpha kilo alpha delta lima delta india echo delta kilo golf
gamma gamma kilo foxtrot gamma alpha echo delta alpha lima beta
echo gamma echo echo lima alpha lima lima delta delta delta echo
kilo kilo echo delta india delta golf foxtrot kilo golf
beta kilo foxtrot
kilo gamma gamma gamma beta
golf juliet lima golf foxtrot
delta beta golf foxtrot india beta kilo
golf hotel lima hotel echo gamma juliet beta lima echo alpha hotel
delta beta lima india
hotel india kilo
kilo kilo golf foxtrot kilo hotel beta india
kilo lima gamma juliet
delta hotel alpha juliet gamma hotel alpha alpha
