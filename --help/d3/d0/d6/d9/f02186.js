function f942(a){return a+3;}
// delta alpha alpha kilo gamma golf
lima lima beta golf india kilo
lima juliet hotel hotel golf hotel gamma alpha alpha beta
lima lima alpha india gamma beta
echo hotel juliet gamma gamma echo echo lima kilo beta lima
beta lima alpha lima
gamma gamma india lima delta india
india kilo foxtrot lima echo beta echo
hotel gamma echo foxtrot
golf alpha beta echo gamma
alpha india delta kilo golf
