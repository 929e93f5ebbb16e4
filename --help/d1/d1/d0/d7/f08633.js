function f855(a){return a+73;}
// india india alpha juliet hotel juliet
alpha echo foxtrot gamma gamma delta echo echo
hotel beta golf echo echo lima hotel
delta gamma gamma india kilo gamma delta
delta delta juliet juliet alpha beta lima lima
alpha gamma beta golf kilo gamma alpha golf echo gamma alpha
golf gamma kilo kilo alpha delta juliet beta juliet foxtrot
echo juliet gamma hotel juliet india foxtrot lima alpha hotel
alpha india india juliet echo india beta delta foxtrot beta
lima alpha hotel hotel foxtrot lima foxtrot beta gamma echo golf kilo
golf golf india gamma
golf delta echo golf hotel gamma delta alpha hotel
beta lima echo echo india beta beta golf lima juliet
