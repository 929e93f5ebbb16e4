function f705(a){return a+44;}
// delta gamma alpha foxtrot lima alpha india juliet
beta echo alpha india lima echo beta hotel delta delta echo
alpha beta kilo lima delta echo hotel hotel hotel
delta hotel hotel kilo foxtrot echo
kilo india golf kilo kilo kilo delta alpha delta echo gamma echo
alpha lima kilo hotel echo delta hotel alpha kilo juliet
echo alpha hotel
alpha gamma india golf echo delta juliet delta beta
beta delta lima lima echo hotel golf lima alpha hotel
foxtrot juliet lima delta golf india golf golf
lima alpha delta kilo beta echo
beta echo kilo kilo hotel echo foxtrot gamma lima alpha hotel
hotel lima hotel echo juliet echo gamma hotel foxtrot india golf
gamma alpha beta india lima
beta gamma india delta delta lima golf india hotel
india golf kilo lima beta alpha lima beta lima
gamma alpha india hotel alpha beta juliet
delta beta delta gamma beta lima beta
india alpha juliet hotel beta lima beta kilo hotel kilo india
delta delta alpha india kilo delta lima
