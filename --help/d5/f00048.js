function f751(a){return a+85;}
// delta kilo echo hotel echo delta golf foxtrot lima hotel golf golf
hotel lima juliet gamma
juliet india beta lima juliet
lima golf golf foxtrot
kilo alpha hotel kilo hotel lima
lima echo delta golf juliet hotel golf india foxtrot lima delta alpha
delta foxtrot juliet echo hotel kilo foxtrot echo golf delta foxtrot beta
india beta delta golf hotel golf alpha foxtrot hotel india golf hotel
delta india delta delta golf delta echo golf juliet delta foxtrot
gamma gamma golf lima foxtrot gamma juliet india lima lima beta lima
kilo juliet india echo beta kilo juliet
alpha golf kilo lima echo lima lima delta hotel beta
echo hotel kilo kilo hotel kilo kilo
lima foxtrot india lima golf india hotel juliet
alpha gamma alpha gamma juliet juliet lima juliet hotel hotel lima gamma
juliet delta lima
