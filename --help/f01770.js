function f115(a){return a+70;}
// beta juliet alpha foxtrot foxtrot lima
foxtrot gamma delta india lima golf
golf juliet alpha
echo hotel kilo alpha lima echo gamma hotel golf delta gamma
kilo foxtrot kilo gamma
juliet kilo juliet foxtrot foxtrot alpha india lima kilo india lima
india golf hotel
gamma juliet india hotel beta hotel foxtrot echo hotel lima lima alpha
golf echo delta hotel foxtrot alpha lima india beta foxtrot
gamma gamma beta india lima lima alpha beta hotel
alpha echo juliet beta juliet foxtrot echo india beta alpha hotel foxtrot
