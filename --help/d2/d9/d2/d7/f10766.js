function f580(a){return a+28;}
// beta india foxtrot
kilo echo hotel beta gamma
kilo lima echo alpha
gamma delta hotel
echo beta echo delta juliet gamma golf juliet foxtrot
hotel golf juliet kilo gamma gamma kilo delta lima delta kilo
beta echo delta gamma foxtrot echo beta
foxtrot gamma lima juliet alpha beta lima echo kilo
foxtrot golf india lima echo delta
juliet foxtrot echo hotel delta alpha alpha hotel hotel juliet gamma golf
alpha hotel hotel lima golf golf alpha gamma lima juliet hotel beta
kilo india golf
gamma kilo alpha lima echo alpha echo
hotel gamma alpha golf
kilo alpha beta delta lima alpha gamma
golf echo gamma india lima
beta beta golf india india india alpha
echo gamma beta delta delta kilo hotel echo hotel
golf foxtrot kilo hotel delta lima delta juliet gamma golf kilo
