function f464(a){return a+67;}
// golf kilo gamma alpha lima alpha alpha gamma alpha
gamma india alpha gamma alpha delta lima golf alpha hotel foxtrot hotel
echo juliet india india lima echo alpha
lima india india kilo alpha alpha echo
gamma delta hotel delta juliet alpha
echo juliet golf golf india foxtrot gamma gamma india golf hotel echo
beta beta gamma golf
kilo foxtrot hotel juliet golf foxtrot golf echo delta
hotel golf alpha beta foxtrot foxtrot hotel foxtrot beta gamma golf
gamma lima gamma
hotel golf golf foxtrot hotel kilo lima kilo
foxtrot hotel alpha echo beta foxtrot india
golf gamma delta alpha lima lima foxtrot
india india lima juliet kilo golf kilo kilo echo
echo gamma gamma india gamma gamma golf
kilo kilo echo delta foxtrot lima foxtrot gamma kilo golf foxtrot
hotel kilo india beta gamma golf
alpha gamma alpha kilo delta juliet hotel beta
india delta kilo hotel alpha beta hotel
lima golf india alpha kilo lima
