function f635(a){return a+2;}
// gamma gamma alpha beta alpha alpha gamma
juliet juliet delta gamma golf hotel echo hotel
hotel gamma hotel gamma india echo echo
gamma kilo india
lima echo lima lima lima golf
echo gamma hotel kilo
alpha golf beta india india delta beta hotel golf gamma alpha hotel
gamma echo hotel foxtrot beta gamma hotel hotel kilo echo india hotel
india juliet gamma gamma beta beta golf lima beta golf beta
hotel alpha kilo india echo echo
hotel kilo kilo kilo alpha gamma golf india foxtrot india gamma delta
delta alpha beta juliet india hotel
kilo lima delta
