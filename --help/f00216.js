function f332(a){return a+22;}
// juliet delta gamma kilo hotel gamma golf gamma
kilo india kilo echo alpha kilo gamma golf hotel alpha kilo golf
delta lima foxtrot gamma golf lima golf foxtrot golf kilo
juliet gamma hotel india beta beta kilo lima kilo echo
hotel beta india foxtrot
beta juliet foxtrot juliet delta echo kilo delta golf lima alpha lima
gamma juliet gamma
alpha hotel lima echo kilo echo golf echo beta gamma juliet foxtrot
echo alpha alpha lima lima beta beta beta
alpha foxtrot echo hotel
beta hotel juliet hotel delta
echo india golf golf foxtrot golf kilo juliet lima kilo beta beta
hotel delta echo delta kilo gamma india echo echo gamma
lima echo india hotel lima golf delta echo india alpha
echo beta kilo gamma foxtrot foxtrot golf foxtrot india india
kilo echo golf juliet alpha alpha
