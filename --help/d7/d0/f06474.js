function f122(a){return a+48;}
// echo lima hotel
foxtrot foxtrot golf lima alpha india foxtrot gamma india delta foxtrot kilo
delta delta kilo golf echo kilo kilo alpha echo delta hotel
kilo lima india india juliet alpha kilo kilo gamma gamma hotel kilo
gamma alpha foxtrot gamma juliet lima india lima
golf echo kilo delta india hotel gamma echo india delta gamma
india gamma beta kilo kilo foxtrot lima
echo hotel golf
hotel lima echo echo gamma foxtrot gamma lima alpha lima echo
kilo gamma india lima
echo juliet alpha delta india gamma echo gamma echo india foxtrot kilo
india hotel beta lima
golf kilo india echo gamma beta lima echo foxtrot kilo
kilo kilo echo echo juliet delta juliet foxtrot juliet delta delta foxtrot
beta delta foxtrot
juliet kilo echo india juliet india lima hotel hotel juliet echo beta
